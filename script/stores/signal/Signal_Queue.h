#pragma once

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct QueueRecord;

inline constexpr Signal<> g_signal_QUEUE_LIST{11650_bus};
inline constexpr Signal<Shared<QueueRecord>> g_signal_UPDATE_QUEUE{11651_bus};
inline constexpr Signal<> g_signal_HELP_QUEUE_LIST{11652_bus};
/// The number of members' jobs that the player may help with, once the queue store holds it.
inline constexpr Signal<int> g_signal_HELP_COUNT{11655_bus};

/// From the screens that cover the queue list while they are open.
inline constexpr Signal<> g_signal_HIDDEN_QUEUE_LIST{11653_bus};
inline constexpr Signal<> g_signal_SHOW_QUEUE_LIST{11654_bus};

}  // namespace qf
