#pragma once

#include "script/network/client2server/City.h"
#include "script/rules/shop/ShopCodes.h"
#include "script/rules/task/MissionCodes.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// Buys a medal offer of the world target's shop, and pushes the medals and the stock that are left.
[[nodiscard]] BuyShopItemResult buyWithMedals(Player& player, const BuyShopItemMessage& request);

/// Scores a deed of the player's for the targets: each of the personal and world target's missions whose
/// goal counts it gives its points (and a world mission its medals) for each whole `goal_num` reached, and
/// the client hears the targets that moved.
void scoreTargets(Player& player, MissionGoal goal, Long amount);

}  // namespace qf::sandbox
