#pragma once

#include <optional>

#include "script/stores/BuildingData.h"
#include "script/stores/Profile_City.h"

namespace qf {

struct ResourceYield {
    ResourceType resource{};
    Long ownPerHour = 0;      ///< Of this building, without the VIP bonus.
    Long totalPerHour = 0;    ///< Of all the buildings of its kind, with every bonus.
    double bonusPercent = 0;  ///< From buffs, buildings, research and VIP.
    double capacity = 0;      ///< Of this building.
};

/// Nothing for a building that yields no resource.
[[nodiscard]] std::optional<ResourceYield> resourceYieldOf(const BuildingData& building);

}  // namespace qf
