#pragma once

#include <vector>

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct UpdateChatMessage;
struct WireChatLine;

/// The number for the chat badge: unread private messages from the chat store, free chats from the role
/// store.
inline constexpr Signal<int> g_signal_Chat_Count{11403_bus};

/// From the chat store, once it holds them: a pushed line of a channel that the client knows, and the lines
/// that it keeps of a channel's list, oldest first.
inline constexpr Signal<Shared<UpdateChatMessage>> g_signal_Chat_Line{11510_bus};
inline constexpr Signal<std::vector<Shared<WireChatLine>>> g_signal_Chat_List{11511_bus};

}  // namespace qf
