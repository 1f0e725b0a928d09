#pragma once

#include <cstddef>
#include <vector>

#include "platform/armature/Armature.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/RecordTable.h"

namespace qf {

class FlagshipUpPanelLogic;
class Image;
struct CommonResultMsgMessage;
struct Refusal;

/// The star-up page of the flagship upgrade: the target beside its next star, the five copies that raise it,
/// the star-up's request and its answer, and the animation of the copies flying into it, ending in a white
/// flash. The panel hands it its taps; it reaches back only for the target, the touches and the lock.
class FlagshipStarUpPage {
public:
    explicit FlagshipStarUpPage(FlagshipUpPanelLogic& screen) : screen_(screen) {}

    /// Lays the white flash over the whole panel, hidden until a star-up is played.
    void bind();
    void show();
    void showNextStar();
    /// Sends the copies once the target is at its cap, has a next star and five copies are there.
    void raise();

    [[nodiscard]] const std::vector<Long>& selection() const { return selected_; }

private:
    void send(const std::vector<Long>& copies);
    void onRaised(const CommonResultMsgMessage& answer);
    void onRefused(const Refusal& refusal);
    /// The copies were given up: the store may still hold them until the list comes anew.
    void playStarUp(const std::vector<Long>& copies);
    void flyCopy(std::size_t n);
    /// A white flash over the screen; `atFull` runs at its height.
    void flashWhite(Callback<void()> atFull);

    FlagshipUpPanelLogic& screen_;
    std::vector<Long> selected_;
    /// The copies that the star-up under way gives up.
    std::vector<Long> sent_;
    std::vector<Long> givenUp_;
    Shared<HeroRecord> preview_;
    Weak<Armature> lastCopy_;
    Image* flash_ = nullptr;
};

}  // namespace qf
