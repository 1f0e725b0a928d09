#pragma once

#include "script/quillfen/recharge/control/Recharge_ItemControl.h"
#include "script/quillfen/recharge/model/Offer.h"

namespace qf {

/// One pack for real money; a tap, once confirmed, buys it.
class Recharge_ItemLogic final : public PartLogic<Recharge_ItemControl, Offer> {
public:
    void updateView(const Offer& offer) override;

    void onImage_bgClick();
    void onButton_3Click() { onImage_bgClick(); }

private:
    Offer offer_;
};

}  // namespace qf
