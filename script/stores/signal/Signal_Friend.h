#pragma once

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct UpdateFriendMessage;
enum class FriendType;

/// From the friend store, once it holds them: a pushed change to a list that the client knows, and the kind
/// of a list that has come.
inline constexpr Signal<Shared<UpdateFriendMessage>> g_signal_Friend_Update{12062_bus};
inline constexpr Signal<FriendType> g_signal_Friend_List{12063_bus};

}  // namespace qf
