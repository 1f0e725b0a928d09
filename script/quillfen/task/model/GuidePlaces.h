#pragma once

#include <optional>

#include "script/stores/Profile_Building.h"

// Where the go button of a mission finds the building or the slot to show. Removed buildings count for none
// of them; among equals the first found wins.
namespace qf {

/// The one of the highest level above 0, or null.
[[nodiscard]] Shared<BuildingRecord> highestLevelBuilding(int buildingId);
/// The one of the lowest level below 99, or null.
[[nodiscard]] Shared<BuildingRecord> lowestLevelBuilding(int buildingId);
[[nodiscard]] Shared<BuildingRecord> firstBuilding(int buildingId);

/// The first slot, by ascending index, that holds nothing or only removed buildings and takes the building's
/// foundation.
[[nodiscard]] std::optional<int> freeSlotFor(int buildingId);

}  // namespace qf
