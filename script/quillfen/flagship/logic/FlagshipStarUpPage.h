#pragma once

#include <cstddef>
#include <vector>

#include "platform/armature/Armature.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/RecordTable.h"

namespace qf {

class FlagshipUpPanelLogic;

/// The star-up page of the flagship upgrade: the target beside its next star, the five copies that raise it,
/// and the animation of the copies flying into it, ending in a white flash.
class FlagshipStarUpPage {
public:
    explicit FlagshipStarUpPage(FlagshipUpPanelLogic& screen) : screen_(screen) {}

    void show();
    void showNextStar();
    /// Sends the copies once the target is at its cap, has a next star and five copies are there.
    void raise();
    /// The copies were given up: the store may still hold them until the list comes anew.
    void raised(const std::vector<Long>& copies);

    [[nodiscard]] const std::vector<Long>& selection() const { return selected_; }

private:
    void flyCopy(std::size_t n);

    FlagshipUpPanelLogic& screen_;
    std::vector<Long> selected_;
    std::vector<Long> givenUp_;
    Shared<HeroRecord> preview_;
    Weak<Armature> lastCopy_;
};

}  // namespace qf
