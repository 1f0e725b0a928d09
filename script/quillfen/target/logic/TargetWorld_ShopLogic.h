#pragma once

#include "script/component/CountSlider.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/target/control/TargetWorld_ShopControl.h"

namespace qf {

/// Buys a count of one medal offer, no more than is left. A refusal keeps the pop-up and its count.
class TargetWorld_ShopLogic final : public Logic<TargetWorld_ShopControl, WireShopStock> {
public:
    void setView() override;
    void updateView(const WireShopStock& offer) override;

    void onButton_NowShipClick();

    [[nodiscard]] std::int64_t count() const { return count_.count(); }

    /// The chosen count.

private:
    void showCount(std::int64_t count);
    void onBought(const CommonResultMsgMessage& answer);

    WireShopStock offer_;
    Long unitPrice_ = 1;
    CountSlider count_;
};

/// The price of one unit of a medal offer; a missing or non-positive one counts as 1.
[[nodiscard]] Long medalPrice(int shopBeanId);

}  // namespace qf
