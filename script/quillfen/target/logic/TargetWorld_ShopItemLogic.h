#pragma once

#include "script/network/server2client/League.h"
#include "script/quillfen/target/control/TargetWorld_ShopItemControl.h"

namespace qf {

/// One medal offer: its item and price. A tap opens the buy pop-up while any is left.
class TargetWorld_ShopItemLogic final : public PartLogic<TargetWorld_ShopItemControl, WireShopStock> {
public:
    void updateView(const WireShopStock& offer) override;

    void onButton_1Click();

private:
    WireShopStock offer_;
};

}  // namespace qf
