#pragma once

#include <vector>

#include "script/framework/Module.h"

namespace qf {

/// A tab of the shop, counted from 1, and the items whose offers it lists before its others.
struct ShopPage {
    int tab = 1;
    std::vector<int> itemsFirst;
};

}  // namespace qf

namespace qf::modules {

/// The shop: items for diamonds, on tabs.
inline constexpr Module<ShopPage> Shop{"Shop", placement::kAboveMenu};
/// Buying a count of one offer of the shop.
/// Takes the offer's `Shop_Shop` row.
inline constexpr Module<int> Shop_Info{"Shop_Info", placement::kDialog};

}  // namespace qf::modules
