#pragma once

#include "script/network/client2server/City.h"
#include "script/quillfen/shop/model/ShopCodes.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// Buys a medal offer of the world target's shop, and pushes the medals and the stock that are left.
[[nodiscard]] BuyShopItemResult buyWithMedals(Player& player, const BuyShopItemMessage& request);

}  // namespace qf::sandbox
