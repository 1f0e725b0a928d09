#pragma once

#include "script/network/Signal.h"

namespace qf {

/// From the target store, once it holds the new answer: the personal target, the world target and its shop.
inline constexpr Signal<> g_signal_Target_Personal{12270_bus};
inline constexpr Signal<> g_signal_Target_World{12271_bus};
inline constexpr Signal<> g_signal_Target_Shop{12272_bus};

}  // namespace qf
