#pragma once

#include <optional>

#include "script/stores/Profile_City.h"

namespace qf {

/// A city resource as the base overview counts it: from buildings and research only, with no buffs or VIP.
struct ResourceOverview {
    double yield = 0;  ///< An hour's, with the bonus, unrounded.
    double stock = 0;
    double capacity = 0;
};

[[nodiscard]] ResourceOverview resourceOverview(ResourceType resource);

/// The player's ships, counted over the designs that have any.
struct ShipCounts {
    Long light = 0;  ///< Of the two light classes, idle or in fleets.
    Long heavy = 0;  ///< Of the two heavy classes.
};

/// Nothing until the designs of all four classes are held; asks for those that are not.
[[nodiscard]] std::optional<ShipCounts> shipCounts();

}  // namespace qf
