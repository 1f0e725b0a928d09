#pragma once

#include <cstddef>
#include <vector>

#include "platform/armature/Armature.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/RecordTable.h"

namespace qf {

class FlagshipUpPanelLogic;
struct Refusal;
class Flagship_Small_Item2Logic;

/// The level-up page of the flagship upgrade: the target, the materials to feed it with and what they give
/// before they are sent, the feed's request and its answer, and the feed's animation, after which the page
/// shows the target anew. The panel hands it its taps; it reaches back only for the target and the touches.
class FlagshipLevelUpPage {
public:
    explicit FlagshipLevelUpPage(FlagshipUpPanelLogic& screen) : screen_(screen) {}

    /// Has the material slots open the picker.
    void bind();
    /// Follows the target in the store. Called from the panel's addSlot.
    void addSlot();
    /// Draws the target as the store holds it now, with no materials.
    void show();
    void autoPick();
    /// Sends the materials, once the player has agreed to feed one with more stars than the target.
    void feed();
    void useItems();

    [[nodiscard]] const std::vector<Long>& selection() const { return selected_; }

private:
    [[nodiscard]] Records<HeroRecord> materials() const;
    void applySelection(const std::vector<Long>& ids);
    void clearPreviewTexts();
    void openMaterials(Flagship_Small_Item2Logic& slot);
    void sendFeed(const std::vector<Long>& ids);
    /// The materials are gone; the store's update of the target then plays the animation.
    void onFed();
    void onRefused(const Refusal& refusal);
    void onTargetUpdate(const Shared<HeroRecord>& hero);
    void playFeed();
    void flyMaterial(std::size_t n, std::size_t count);
    void endFeed(int oldLevel);

    FlagshipUpPanelLogic& screen_;
    /// The level and experience from which the preview counts: the target's as the store held them when the
    /// page was last drawn.
    int baseLevel_ = 0;
    double baseExp_ = 0;
    std::vector<Long> selected_;
    /// The flagships that the feed under way gives up.
    std::vector<Long> sent_;
    std::size_t parts_ = 0;
    /// From the feed's sending until the store's update of the target, which then plays the animation.
    bool feeding_ = false;
    Weak<Armature> glow_;
};

}  // namespace qf
