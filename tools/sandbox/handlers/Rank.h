#pragma once

#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// The player's place, from 1, on the board of battle power among the neighbours: the one place that every
/// ranking by power gives.
[[nodiscard]] int powerPlace(Player& player);

}  // namespace qf::sandbox
