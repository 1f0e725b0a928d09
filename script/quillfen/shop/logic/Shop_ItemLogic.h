#pragma once

#include "script/quillfen/shop/control/Shop_ItemControl.h"

namespace qf {

/// One offer of the shop, filled with its `Shop_Shop` row; a tap opens the purchase.
class Shop_ItemLogic final : public PartLogic<Shop_ItemControl, int> {
public:
    void updateView(const int& shopId) override;

    void onButton_1Click();

private:
    int shopId_ = 0;
};

}  // namespace qf
