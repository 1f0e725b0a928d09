#pragma once

#include "tools/sandbox/core/Player.h"
#include "tools/sandbox/handlers/March.h"

// The player's private points: a chart's site, or a warrant's raider.
namespace qf::sandbox {

/// A fleet that reaches one of the player's points fights its guard. A win takes the point, and its reward
/// rides home in the cargo; either way the point's report is filed. False when no point of the player's
/// lies at the march's goal.
bool arriveAtPoint(Player& player, MarchDetails& march);

}  // namespace qf::sandbox
