#pragma once

#include <optional>

#include "script/network/server2client/Common.h"
#include "script/network/server2client/Gift.h"
#include "script/quillfen/packs/control/Packs_WelfareControl.h"
#include "script/stores/Profile_Gift.h"

namespace qf {

/// The welfare package, bought with real money while the server sells it, and the galaxy gifts. A tab is
/// read afresh each time it is chosen: the package from the rules, the gifts from a new list.
class Packs_WelfareLogic final : public Logic<Packs_WelfareControl, std::optional<int>> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const std::optional<int>& tab) override;

    void onButton_16Click();
    void onButton_17Click();
    void onButton_LQClick();

private:
    void showTab(int tab);
    void showPackage();
    void fitList(double shorter);
    void onCanBuy(const GetCanBuyGalaxyBagBakMessage& answer);
    void onGiftList();
    void addCard(const Shared<GalaxyGift>& gift);
    void onGiftClaimed();
    void onGiftRefused(const Refusal& refusal);
    void onPackageBought();
    void onPackageRefused(const Refusal& refusal);
    void buyPackage();

    std::optional<int> tab_;
    std::optional<GetCanBuyGalaxyBagBakMessage> buyInfo_;
    /// As the layout laid them out: the list and its frame at their full height.
    Size listSize_;
    Size frameSize_;
    double frameY_ = 0;
    double buttonHeight_ = 0;
};

}  // namespace qf
