#pragma once

#include "tools/sandbox/core/Player.h"
#include "tools/sandbox/handlers/March.h"

// What a fleet gathers at a mine, and the report it brings home.
namespace qf::sandbox {

/// The fleet's holds, the sum of its ships' stores.
[[nodiscard]] Long holdsOf(Player& player, Long armyId);

/// Loads what the fleet gathered in the share of its stay that it spent at the mine: as much as its holds
/// take, and no more than the mine's stock. It rides home in the cargo.
void loadGathered(Player& player, MarchDetails& march, double shareDone);

/// Files the report of a gathering fleet that has come home, with what it brought.
void reportGathered(Player& player, const MarchDetails& march);

}  // namespace qf::sandbox
