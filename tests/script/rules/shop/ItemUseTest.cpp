#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "script/rules/shop/ItemUse.h"

namespace qf {
namespace {

// The item rows offer a use by this rule, and the server refuses by it before the item does anything.
TEST(ItemUse, AnItemIsUsedFromTheBagOrBoughtForGoldAtOnce) {
    const std::tuple<const char*, ItemUse, std::optional<UseItemResult>> cases[] = {
        {"the last one held", {.count = 1, .owned = 1}, std::nullopt},
        {"one more than held", {.count = 3, .owned = 2}, UseItemResult::NotOwned},
        {"none held, though gold would buy it",
         {.count = 1, .gold = 100, .price = 40},
         UseItemResult::NotOwned},
        {"bought, the gold exactly", {.buy = true, .count = 2, .gold = 80, .price = 40}, std::nullopt},
        {"bought, a diamond short",
         {.buy = true, .count = 2, .gold = 79, .price = 40},
         UseItemResult::TooPoor},
        {"bought, but not sold for gold",
         {.buy = true, .count = 1, .owned = 5, .gold = 100},
         UseItemResult::NotOwned},
    };
    for (const auto& [name, use, refusal] : cases) {
        EXPECT_EQ(unaffordedUse(use), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
