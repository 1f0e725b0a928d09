#pragma once

#include <functional>
#include <string>

#include "platform/armature/Armature.h"
#include "platform/core/Owner.h"

namespace qf {

/// The animated title of a battle's result: it comes in, holds, and goes out before its screen closes. A
/// second close before it has gone replaces the first, so the screen closes once.
class ResultTitle : public Owner {
public:
    /// `mark` is where the title stands; the title is added beside it.
    ResultTitle(Node& mark, std::string stem) : mark_(&mark), stem_(std::move(stem)) {}

    /// Plays it in, then holds it; `shown` runs once it holds.
    void comeIn(std::function<void()> shown = {});
    /// Plays it out, creating it first if need be, and runs `step` when it has gone.
    void goOut(std::function<void()> step);

    [[nodiscard]] Armature* armature() const { return title_.get(); }

private:
    Armature& getArmature();
    void onCompleted(std::string_view movement);

    Weak<Node> mark_;
    std::string stem_;
    Weak<Armature> title_;
    std::function<void()> shown_;
    std::function<void()> closeStep_;
};

/// The starfield behind a battle's result, centred under the whole screen and larger than it.
void addResultBackdrop(Node& screen);

}  // namespace qf
