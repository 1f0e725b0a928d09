#pragma once

#include <string>

#include "script/mvc/instance/model/profile/BuildingData.h"

// What a building's next step takes, and what stands in its way.

namespace qf {

/// What skipping a wait costs, in gold for every 100 seconds.
enum class GoldRate { Card = 3, BuildList = 4, Demolition = 4 };

/// Rounded up.
[[nodiscard]] int goldPrice(double seconds, GoldRate rate);

/// The time of the next step, after the player's reductions.
[[nodiscard]] double stepSeconds(const BuildingData& building);

[[nodiscard]] inline bool atLevelLimit(const BuildingData& building) {
    return building.level >= building.Level_limit;
}

/// Whether the city holds the four resources that the next step costs.
[[nodiscard]] bool canAfford(const BuildingData& building);

/// Why the next step cannot go on the build queue now. Each number ends the key of its text.
enum class BuildObstacle { None, Requirements, Resources, Queue };

/// Of several, requirements come first, then the queue.
[[nodiscard]] BuildObstacle obstacleTo(const BuildingData& building);

/// Empty for None.
[[nodiscard]] std::string obstacleText(BuildObstacle obstacle);

}  // namespace qf
