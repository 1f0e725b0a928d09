#pragma once

#include "script/quillfen/recharge/control/RechargeControl.h"
#include "script/quillfen/recharge/model/Offer.h"

namespace qf {

/// The packs of diamonds and the month cards for real money, unless charging is switched off.
class RechargeLogic final : public Logic<RechargeControl> {
public:
    void setView() override;
    void updateView() override;

private:
    void showList(const std::vector<Offer>& offers);
};

}  // namespace qf
