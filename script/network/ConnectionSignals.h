#pragma once

#include "script/network/Signal.h"

namespace qf {

// What the link to the game server says of itself.

inline constexpr Signal<> g_signal_Network_Error{10010};
inline constexpr Signal<> g_signal_Socket_Closed{10011};
inline constexpr Signal<> g_signal_Socket_Connected{10012};

}  // namespace qf
