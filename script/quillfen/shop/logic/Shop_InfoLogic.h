#pragma once

#include "script/component/CountSlider.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/shop/control/Shop_InfoControl.h"

namespace qf {

/// Buys a chosen count of one offer. The server decides; every answer is shown, and a purchase closes the
/// pop-up with a little animation of the item.
class Shop_InfoLogic final : public Logic<Shop_InfoControl, int> {
public:
    void setView() override;
    void updateView(const int& shopId) override;

    void onButton_CeateClick();

    /// The chosen count.

private:
    void showCount(std::int64_t count);
    void buy(std::int64_t count);
    void onBought(const CommonResultMsgMessage& answer);

    int shopId_ = 0;
    int itemId_ = 0;
    std::string icon_;
    Long salePrice_ = 0;
    CountSlider count_;
};

/// Lets the bought item rise out of a burst of gold above every layer. It removes itself when it is done.
void playPurchaseEffect(const std::string& icon);

}  // namespace qf
