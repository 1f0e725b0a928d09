#pragma once

#include "script/network/client2server/City.h"
#include "script/rules/shop/ShopCodes.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// A member's own purchase in the alliance shop, paid in alliance medals from the good's stock.
[[nodiscard]] BuyShopItemResult buyWithAllianceMedals(Player& player, const BuyShopItemMessage& request);

}  // namespace qf::sandbox
