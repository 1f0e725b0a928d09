#pragma once

#include <string>

#include "script/stores/BuildingData.h"

// What a building's next step takes, and what stands in its way.

namespace qf {

/// The time of the next step, after the player's reductions.
[[nodiscard]] double stepSeconds(const BuildingData& building);

[[nodiscard]] inline bool atLevelLimit(const BuildingData& building) {
    return building.level >= building.Level_limit;
}

/// Why the next step cannot go on the build queue now. Each number ends the key of its text.
enum class BuildObstacle { None, Requirements, Resources, Queue };

/// Of several, requirements come first, then the queue.
[[nodiscard]] BuildObstacle obstacleTo(const BuildingData& building);

/// Empty for None.
[[nodiscard]] std::string obstacleText(BuildObstacle obstacle);

}  // namespace qf
