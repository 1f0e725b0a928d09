#pragma once

#include <any>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string_view>

#include "platform/core/Owner.h"
#include "platform/core/Scheduler.h"
#include "script/framework/TagEnum.h"

namespace qf {

class BaseControl;
class MvcEngine;
struct ModuleInfo;

/// The dialogs that wait for the player's answer. One of a kind is on screen at a time, and none is ever
/// replaced by another, so that every question gets its own answer:
/// - a question that comes while another of its kind is up waits its turn;
/// - one that must be answered before anything else (Command::createQuestion) takes the place of an ordinary
///   one, which steps back into the line and comes again, as it was, once the other is answered;
/// - a question asked in the answer to another comes right after it, before those that were waiting;
/// - each is shown on the running scene as soon as that has a place for it, so a question whose scene ended
///   before it was answered comes back on the next, and one that no scene can show yet waits for one;
/// - a question that no longer matters (its asker has gone, or it says so) is dropped, or withdrawn from the
///   screen without an answer; one that asks the same as another in line is dropped at once.
class Questions final : public Owner {
public:
    explicit Questions(MvcEngine& engine) : engine_(engine) {}

    void ask(const ModuleInfo& module, std::any argument, bool mustAnswer);
    /// The dialog of that kind on screen was closed by name: answered, or withdrawn by its asker.
    void closed(const ModuleInfo& module);
    /// Shows, on the scene that is now running, what has lost its place or waits for one.
    void sceneEntered();
    /// Forgets every question, as the game leaves the player's account.
    void drop();

    /// At most this many ordinary questions of a kind wait; more are dropped, and logged.
    static constexpr std::size_t kMaxWaiting = 16;

private:
    struct Entry {
        std::any argument;
        bool mustAnswer = false;
    };
    struct Line {
        const ModuleInfo* module = nullptr;
        /// The first is the one shown, or the next to be.
        std::deque<Entry> entries;
        Weak<BaseControl> shown;
        /// Set from an answer until the next frame: what is asked meanwhile goes before the ordinary
        /// questions that were waiting, in the order asked.
        bool afterAnswer = false;
        std::size_t followUps = 0;
    };

    void advance(Line& line);
    void advanceAll();
    void advanceSoon();
    void takeDown(Line& line);
    [[nodiscard]] bool onScreen(const Line& line) const;
    [[nodiscard]] static bool fits(const Line& line);

    MvcEngine& engine_;
    std::map<std::string_view, Line> lines_;
    Timer soon_;
    Timer check_;
};

}  // namespace qf
