#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/stores/Profile_Building.h"

// What stands on a slot of the city, or could.

namespace qf {

/// The sheets' data for a building as it stands now, with its slot and state. It is the caller's own copy.
[[nodiscard]] std::optional<BuildingData> buildingDataOf(const BuildingRecord& building);

/// The kinds that suit an empty slot and of which the city may have one more, by id, each at level 0.
[[nodiscard]] std::vector<BuildingData> buildingsForSlot(int indexId);

/// The highest building of a kind; of several, the first. Null when none has reached level 1.
[[nodiscard]] Shared<BuildingRecord> highestBuildingOf(int buildingId);

[[nodiscard]] std::string buildingPicture(const BuildingData& building);

}  // namespace qf
