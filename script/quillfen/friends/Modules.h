#pragma once

#include "script/framework/Module.h"
#include "script/stores/Profile_Friend.h"

namespace qf::modules {

/// Friends, enemies, blocked players and the requests to become friends.
inline constexpr Module<> Friends_List{"Friends_List", placement::kAboveMenu};
/// Adds a player by name to a list of the player's: friends, enemies or the blocked.
inline constexpr Module<FriendType> Friends_AddPop{"Friends_AddPop", placement::kTopDialog};

}  // namespace qf::modules
