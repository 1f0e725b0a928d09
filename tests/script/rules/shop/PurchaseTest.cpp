/*
 * Pins the order in which two purchase rules refuse: first the count, then the stock, then the
 * price. Both take the same Purchase, but a count above the stock is a bad count to the first rule
 * and sold out to the second. A count of none or below is a bad count to both.
 */
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "script/rules/shop/Purchase.h"

namespace qf {
namespace {

// The gold and medal shops' pop-ups and the server refuse a purchase by this one rule.
TEST(Purchase, ACountOfNoneOrMoreThanIsLeftComesBeforeThePrice) {
    // Three at 40 cost 120, so 120 held passes and 119 does not. Cases that leave out the stock
    // are not limited by it, as a count of 3 goes through.
    const std::tuple<const char*, Purchase, std::optional<BuyShopItemResult>> cases[] = {
        {"all that is held buys it", {.count = 3, .held = 120, .price = 40}, std::nullopt},
        {"a diamond short", {.count = 3, .held = 119, .price = 40}, BuyShopItemResult::TooPoor},
        {"none", {.count = 0, .held = 0, .price = 40}, BuyShopItemResult::BadCount},
        {"below none", {.count = -2, .held = 1000, .price = 40}, BuyShopItemResult::BadCount},
        {"all that is left", {.count = 2, .left = 2, .held = 80, .price = 40}, std::nullopt},
        {"more than is left, whatever the medals",
         {.count = 3, .left = 2, .held = 0, .price = 40},
         BuyShopItemResult::BadCount},
    };
    for (const auto& [name, purchase, refusal] : cases) {
        EXPECT_EQ(unaffordedPurchase(purchase), refusal) << name;
    }
}

// The alliance shop's medal page: its pop-up and the server answer by this rule; past the stock is sold out.
TEST(Purchase, OnTheAllianceMedalPageMoreThanIsLeftIsSoldOutBeforeTheMedals) {
    // Cases with two faults fix the order: 3 of 2 with no medals is sold out, not too poor, and 0
    // of 0 is a bad count, not sold out.
    const std::tuple<const char*, Purchase, std::optional<BuyShopItemResult>> cases[] = {
        {"all that is left, paid to the medal",
         {.count = 2, .left = 2, .held = 80, .price = 40},
         std::nullopt},
        {"a medal short", {.count = 2, .left = 2, .held = 79, .price = 40}, BuyShopItemResult::TooPoor},
        {"one past the stock, whatever the medals",
         {.count = 3, .left = 2, .held = 0, .price = 40},
         BuyShopItemResult::SoldOut},
        {"nothing left", {.count = 1, .left = 0, .held = 1000, .price = 40}, BuyShopItemResult::SoldOut},
        {"none, with nothing left",
         {.count = 0, .left = 0, .held = 1000, .price = 40},
         BuyShopItemResult::BadCount},
        {"below none, which would pay the buyer",
         {.count = -5, .left = 3, .held = 0, .price = 40},
         BuyShopItemResult::BadCount},
    };
    for (const auto& [name, purchase, refusal] : cases) {
        // Without the check for a count below none, -5 at 40 would come to -200, which any holding
        // covers.
        EXPECT_EQ(unaffordedAllianceMedalPurchase(purchase), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
