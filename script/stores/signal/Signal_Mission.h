#pragma once

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct MissionRecord;

/// From the mission store, once it holds them: a pushed mission, and that a kind's list has come.
inline constexpr Signal<Shared<MissionRecord>> g_signal_Mission_Update{12210_bus};
inline constexpr Signal<> g_signal_Mission_List{12211_bus};

}  // namespace qf
