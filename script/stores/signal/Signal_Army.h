/*
 * Gives fleet news fixed bus numbers: a change to one fleet travels with its record, while news of
 * the list carries nothing.
 */
#pragma once

#include <cstdint>

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct ArmyRecord;

inline constexpr Signal<> g_signal_ARMY_LIST{11950_bus};
inline constexpr Signal<Shared<ArmyRecord>> g_signal_ARMY_UPDATE{119511_bus};
/// Carries the fleet's id.
inline constexpr Signal<std::int64_t> g_signal_DISBAND_ARMY_RESULT{11952_bus};

}  // namespace qf
