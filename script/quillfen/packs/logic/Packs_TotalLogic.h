#pragma once

#include "script/network/server2client/Activity.h"
#include "script/quillfen/packs/control/Packs_TotalControl.h"
#include "script/quillfen/packs/logic/P_InterstellarWelfare_Item1Logic.h"

namespace qf {

/// The tiers of the purchase total: how far the total has come on the bar, and a card for each tier, dark
/// until it is reached and marked once its reward is taken.
class Packs_TotalLogic final : public Logic<Packs_TotalControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    void onButton__LQClick();

private:
    void drawRecharget();
    void onRechargeInfoBack(const GetRechargeInfoBackMessage& info);
    void updateTotalRewardList(const GetRechargeInfoBackMessage& info);
    void addCard(const TierCard& card);
};

}  // namespace qf
