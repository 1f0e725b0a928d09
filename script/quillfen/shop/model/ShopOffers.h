#pragma once

#include <map>
#include <optional>
#include <vector>

#include "script/rules/shop/ShopCodes.h"

namespace qf {

/// The gold offers of each `Shop_Type` that occurs in the sheet, in the sheet's order.
[[nodiscard]] std::map<int, std::vector<int>> goldOffersByTab();

/// Moves the offers of `items` to the front, each part keeping its order.
void putFirst(std::vector<int>& offers, const std::vector<int>& items);

/// The tab of the first gold offer of the item, if the shop sells it.
[[nodiscard]] std::optional<int> goldOfferTab(int itemId);

/// The most that the purchase pop-up offers: what the gold pays for, but at least 10 and at most 100.
[[nodiscard]] long long mostToBuy(long long gold, long long salePrice);

}  // namespace qf
