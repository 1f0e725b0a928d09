#pragma once

#include <optional>

#include "script/network/Long.h"
#include "script/rules/shop/ShopCodes.h"
#include "script/sheets/Cfg2Profile.h"

// A purchase in the gold shop or the medal shop, as the screens offer it and the server takes it.
namespace qf {

/// What a unit of a medal shop's offer costs: its sale price, and never less than one medal.
[[nodiscard]] Long medalPriceOf(const Cfg2Profile_Shop_Shop& shop, int shopBeanId);

/// A purchase of `count` units at `price` each, from what is `held`; an offer of a limited stock has
/// `left` units.
struct Purchase {
    Long count = 0;
    std::optional<Long> left;
    double held = 0;
    double price = 0;
};

/// The first reason to refuse the purchase, or nothing: a count of none, or more than is left, then too
/// little to pay with. The shops' pop-ups ask it before they send, and the server again before it takes
/// the price.
[[nodiscard]] constexpr std::optional<BuyShopItemResult> unaffordedPurchase(const Purchase& purchase) {
    if (purchase.count < 1 || (purchase.left && purchase.count > *purchase.left))
        return BuyShopItemResult::BadCount;
    if (purchase.held < purchase.price * static_cast<double>(purchase.count))
        return BuyShopItemResult::TooPoor;
    return std::nullopt;
}

/// The same purchase on the alliance shop's medal page, paid in the member's alliance medals: a count of
/// none, then more than the stock left (sold out, not a bad count), then too few medals. Its pop-up asks it
/// before it sends, and the server again before it takes the medals.
[[nodiscard]] constexpr std::optional<BuyShopItemResult> unaffordedAllianceMedalPurchase(
    const Purchase& purchase) {
    if (purchase.count >= 1 && purchase.left && purchase.count > *purchase.left)
        return BuyShopItemResult::SoldOut;
    return unaffordedPurchase(purchase);
}

}  // namespace qf
