#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/mvc/instance/model/profile/Profile_Building.h"

// What stands on a slot of the city, or could.

namespace qf {

/// The sheets' data for a building as it stands now, with its slot and state. It is the caller's own copy.
[[nodiscard]] std::optional<BuildingData> buildingDataOf(const BuildingRecord& building);

}  // namespace qf
