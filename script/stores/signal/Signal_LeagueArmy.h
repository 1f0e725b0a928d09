/*
 * Gives two kinds of fleet news fixed bus numbers, one with a whole list, one with a single
 * record.
 */
#pragma once

#include <vector>

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct ArmyRecord;

inline constexpr Signal<std::vector<Shared<ArmyRecord>>> l_signal_LEAGUE_ARMY_LIST{119471_bus};
inline constexpr Signal<Shared<ArmyRecord>> l_signal_LEAGUE_UPDATE_ARMY_LIST{119571_bus};

}  // namespace qf
