#pragma once

#include "script/network/Signal.h"

namespace qf {

/// From the alliance store, once it holds them: the alliance itself, the player's place in it, its bonuses,
/// and its allies over stars.
inline constexpr Signal<> g_signal_Union_Info{11990_bus};
inline constexpr Signal<> g_signal_Union_Post{11991_bus};
inline constexpr Signal<> g_signal_Union_Buffs{11992_bus};
inline constexpr Signal<> g_signal_Union_Allies{11993_bus};

/// From the alliance ship store, once it holds how many of a kind the player has bought.
inline constexpr Signal<> g_signal_Union_Ship_Bought{11994_bus};

}  // namespace qf
