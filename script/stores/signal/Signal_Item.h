#pragma once

#include <vector>

#include "script/network/Signal.h"

namespace qf {

/// How many of an item the player now holds.
struct ItemChange {
    int itemId = 0;
    int num = 0;
};

inline constexpr Signal<> g_signal_ITEM_LIST{10550_bus};
inline constexpr Signal<std::vector<ItemChange>> g_signal_UPDATE_ITEM{10551_bus};
/// Carries the result code; 1 is success.
inline constexpr Signal<int> g_signal_USE_ITEM_BACK{10552_bus};

}  // namespace qf
