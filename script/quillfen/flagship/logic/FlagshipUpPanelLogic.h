#pragma once

#include <vector>

#include "platform/armature/Armature.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/FlagshipUpPanelControl.h"

namespace qf {

class Flagship_Small_Item2Logic;
class Image;

/// Feeding flagships to a target, and raising its star with five copies: two pages behind two tabs. The
/// preview says what a choice gives before it is sent; while a request or an animation is under way, nothing
/// can be sent twice.
class FlagshipUpPanelLogic final : public Logic<FlagshipUpPanelControl, FlagshipUpArgs> {
public:
    using Page = FlagshipUpArgs::Page;

    void setView() override;
    void addSlot() override;
    void updateView(const FlagshipUpArgs& args) override;

    void onButton_backClick() { goBack(); }
    void onButton_closeClick() { closeAll(); }
    void onButton_6Click() { switchTab(Page::LevelUp); }
    void onButton_7Click() { switchTab(Page::StarUp); }
    void onButton_8Click();
    void onButton_9Click() { onButton_8Click(); }
    void onButton_10Click();
    void onButton_11Click();
    void onButton_UpClick();
    void onButton_quickUpClick();
    void onButton_upClassClick();

    /// The chosen materials, or the copies to give up, in their order.
    [[nodiscard]] const std::vector<Long>& selection() const { return selected_; }
    [[nodiscard]] Long targetId() const { return heroId_; }
    [[nodiscard]] bool blocked() const;

private:
    [[nodiscard]] Shared<HeroRecord> target() const;
    [[nodiscard]] Records<HeroRecord> selectedRecords() const;
    void switchTab(Page page);
    void showType(Page page);
    void showLevelUp();
    void showStarUp();
    void clearPreviewTexts();
    void applySelection(const std::vector<Long>& ids);
    void openMaterials(Flagship_Small_Item2Logic& slot);
    void changeTarget(const std::vector<Long>& ids);
    void sendUpgrade();
    void block(bool on);

    void onUpgraded();
    void onUpgradeRefused(const Refusal& refusal);
    void onStarredUp(const CommonResultMsgMessage& answer);
    void onStarUpRefused(const Refusal& refusal);
    void onHeroUpdate(const Shared<HeroRecord>& hero);

    void showUpLvArmature();
    void flyMaterial(std::size_t n, std::size_t count);
    void endLevelUp(int oldLevel);
    void lock(bool locked);
    void showStarUpArmature();
    void flyCopy(std::size_t n);
    void flashWhite();

    /// An armature that gathers at `from`, flies to `to` and strikes, then hears `onHit` with itself.
    Armature& launch(Node& page, std::string_view effect, Vec2 from, Vec2 to,
                     std::function<void(Armature&)> onHit);

    Long heroId_ = 0;
    /// The level and experience from which the preview counts: the target's as the store held them when page
    /// 1 was last drawn.
    int baseLevel_ = 0;
    double baseExp_ = 0;
    Page page_ = Page::LevelUp;
    std::vector<Long> selected_;
    std::size_t parts_ = 0;
    std::vector<Long> deletTab_;
    /// Copies given up for a star, which the store may still hold until the list comes anew.
    std::vector<Long> givenUp_;
    bool isUpLevel_ = false;
    bool locked_ = false;
    Shared<HeroRecord> preview_;
    Image* flash_ = nullptr;
    Weak<Armature> glow_;
    Weak<Armature> lastCopy_;
};

}  // namespace qf
