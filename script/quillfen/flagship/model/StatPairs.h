#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "script/quillfen/flagship/Modules.h"
#include "script/stores/HeroRecord.h"

namespace qf {

/// Two stat rows side by side; a side without a figure above 0 is empty.
using StatPair = std::pair<std::optional<StatRow>, std::optional<StatRow>>;

/// A flagship's combat power row, which is always shown.
[[nodiscard]] StatRow combatPowerRow(const HeroRecord& hero);

/// Its attack and defence figures two to a line, each with its icon; lines with nothing in them are left out.
[[nodiscard]] std::vector<StatPair> statPairs(const HeroRecord& hero);

}  // namespace qf
