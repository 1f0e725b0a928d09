#pragma once

#include <vector>

#include "platform/armature/Armature.h"
#include "script/component/TabStrip.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/FlagshipUpPanelControl.h"
#include "script/quillfen/flagship/logic/FlagshipLevelUpPage.h"
#include "script/quillfen/flagship/logic/FlagshipStarUpPage.h"

namespace qf {

class Image;

/// Feeding flagships to a target, and raising its star with five copies: two pages behind two tabs, each
/// with its own class. The preview says what a choice gives before it is sent; while a request or an
/// animation is under way, nothing can be sent twice.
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

    void sendStarUp(const std::vector<Long>& copies);
    void onStarredUp(const CommonResultMsgMessage& answer);
    void onStarUpRefused(const Refusal& refusal);
    /// A white flash over the screen; `atFull` runs at its height.
    void flashWhite(Callback<void()> atFull);

    Long heroId_ = 0;
    Page page_ = Page::LevelUp;
    TabStrip tabs_;
    FlagshipLevelUpPage levelUp_{*this};
    FlagshipStarUpPage starUp_{*this};
    /// The copies that the star-up under way gives up.
    std::vector<Long> sent_;
    bool locked_ = false;
    Image* flash_ = nullptr;
};

}  // namespace qf
