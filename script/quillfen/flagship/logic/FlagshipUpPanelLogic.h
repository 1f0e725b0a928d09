#pragma once

#include <vector>

#include "platform/armature/Armature.h"
#include "script/component/TabStrip.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/FlagshipUpPanelControl.h"
#include "script/quillfen/flagship/logic/FlagshipLevelUpPage.h"
#include "script/quillfen/flagship/logic/FlagshipStarUpPage.h"

namespace qf {

/// Feeding flagships to a target, and raising its star with five copies: two pages behind two tabs, each
/// with its own class, which sends its own request and hears its own answer. The panel hands the pages its
/// taps and holds what they share: the target, the tabs and the touch blocker. The blocker goes on when a
/// page sends and off at the next generic result of any request, or when the link drops; while an
/// animation plays, the target and the materials stay as they are.
class FlagshipUpPanelLogic final : public Logic<FlagshipUpPanelControl, FlagshipUpArgs> {
public:
    using Page = FlagshipUpArgs::Page;

    void setView() override;
    void addSlot() override;
    void updateView(const FlagshipUpArgs& args) override;

    /// A tab, from 1, as the layout's tabs stand.
    void switchTab(Page page);
    void onButton_8Click();
    void onButton_9Click() { onButton_8Click(); }
    void onButton_10Click() { starUp_.showNextStar(); }
    void onButton_11Click() { levelUp_.autoPick(); }
    void onButton_UpClick() { levelUp_.feed(); }
    void onButton_quickUpClick() { levelUp_.useItems(); }
    void onButton_upClassClick() { starUp_.raise(); }

    /// The chosen materials, or the copies to give up, in their order.
    [[nodiscard]] const std::vector<Long>& selection() const;
    [[nodiscard]] Long targetId() const { return heroId_; }
    [[nodiscard]] bool blocked() const;

private:
    friend class FlagshipLevelUpPage;
    friend class FlagshipStarUpPage;

    [[nodiscard]] Shared<HeroRecord> target() const;
    void showType(Page page);
    void changeTarget(const std::vector<Long>& ids);
    void block(bool on);
    /// While an animation plays, the target and the materials stay as they are.
    void lock(bool locked);
    [[nodiscard]] bool locked() const { return locked_; }

    Long heroId_ = 0;
    Page page_ = Page::LevelUp;
    TabStrip tabs_;
    FlagshipLevelUpPage levelUp_{*this};
    FlagshipStarUpPage starUp_{*this};
    bool locked_ = false;
};

}  // namespace qf
