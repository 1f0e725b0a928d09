#pragma once

#include "script/network/Signal.h"

namespace qf {

/// The number for the chat badge: unread private messages from the chat store, free chats from the role
/// store.
inline constexpr Signal<int> g_signal_Chat_Count{11403};

}  // namespace qf
