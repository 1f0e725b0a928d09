#pragma once

#include "script/network/Signal.h"

namespace qf {

// What the link to the game server says of itself.

inline constexpr Signal<> g_signal_Network_Error{10010_bus};
inline constexpr Signal<> g_signal_Socket_Closed{10011_bus};
inline constexpr Signal<> g_signal_Socket_Connected{10012_bus};

}  // namespace qf
