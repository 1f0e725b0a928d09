#pragma once

#include "script/framework/Module.h"
#include "script/stores/Profile_Friend.h"

namespace qf::modules {

/// Friends, enemies, blocked players and the requests to become friends.
inline constexpr Module<> Friends_List{"Friends_List", placement::kAboveMenu};
/// Adding a player by name to the friends, the enemies or the blocked.
/// Title: Add a friend, Add an enemy or Block a commander
inline constexpr Module<FriendType> Friends_AddPop{"Friends_AddPop", placement::kTopDialog};

}  // namespace qf::modules
