#pragma once

#include "script/network/server2client/Activity.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/packs/control/Pack_ContinuityControl.h"

namespace qf {

/// The days of the continuous recharge, last day first, with the grand reward. The one claim takes the grand
/// reward once it is due, and else today's; the server judges either.
class Pack_ContinuityLogic final : public Logic<Pack_ContinuityControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

    void onButton_6Click();
    void onButton_closeClick();

private:
    void showTotalRewards();
    void updateItemView(const GetPaymentActiveInfoBackMessage& info);
    void onDayClaimed();
    void onDayRefused(const Refusal& refusal);
    void onTotalClaimed();
    void onTotalRefused(const Refusal& refusal);

    GetPaymentActiveInfoBackMessage dataTable_;
};

}  // namespace qf
