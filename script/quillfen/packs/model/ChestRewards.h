#pragma once

#include <vector>

#include "script/quillfen/packs/Modules.h"

namespace qf {

/// What a row of the fixed chests holds: its ten pairs of item and count in column order, leaving out a pair
/// whose item or count is 0. A chest that the rules lack holds nothing.
[[nodiscard]] std::vector<RewardEntry> chestRewards(int chestId);

}  // namespace qf
