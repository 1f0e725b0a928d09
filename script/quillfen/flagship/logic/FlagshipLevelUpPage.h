#pragma once

#include <cstddef>
#include <vector>

#include "platform/armature/Armature.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/RecordTable.h"

namespace qf {

class FlagshipUpPanelLogic;
class Flagship_Small_Item2Logic;

/// The level-up page of the flagship upgrade: the target, the materials to feed it with and what they give
/// before they are sent, and the feed's animation, after which the page shows the target anew.
class FlagshipLevelUpPage {
public:
    explicit FlagshipLevelUpPage(FlagshipUpPanelLogic& screen) : screen_(screen) {}

    /// Has the material slots open the picker.
    void bind();
    /// Draws the target as the store holds it now, with no materials.
    void show();
    void autoPick();
    /// Sends the materials, once the player has agreed to feed one with more stars than the target.
    void feed();
    void useItems();
    /// The feed was done; the store's update of the target then plays the animation.
    void fed() { feeding_ = true; }
    /// The materials are gone.
    void spent() { selected_.clear(); }
    void refused() { feeding_ = false; }
    void onTargetUpdate();

    [[nodiscard]] const std::vector<Long>& selection() const { return selected_; }

private:
    [[nodiscard]] Records<HeroRecord> materials() const;
    void applySelection(const std::vector<Long>& ids);
    void clearPreviewTexts();
    void openMaterials(Flagship_Small_Item2Logic& slot);
    void playFeed();
    void flyMaterial(std::size_t n, std::size_t count);
    void endFeed(int oldLevel);

    FlagshipUpPanelLogic& screen_;
    /// The level and experience from which the preview counts: the target's as the store held them when the
    /// page was last drawn.
    int baseLevel_ = 0;
    double baseExp_ = 0;
    std::vector<Long> selected_;
    std::size_t parts_ = 0;
    bool feeding_ = false;
    Weak<Armature> glow_;
};

}  // namespace qf
