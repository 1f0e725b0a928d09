#pragma once

#include "script/stores/GalaxyRecord.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/core/Player.h"

// Who holds the beacons and the territories. It is scripted and never changes hands.
namespace qf::sandbox {

struct Contest {
    State_Enum state{};
    /// One without id or names while nobody holds the star.
    Alliance holder{};
    Long endTime{};
};

/// Of a beacon, or of any star of a territory.
[[nodiscard]] Contest contestAt(Player& player, int galaxyId, int posZ);

/// The main star and then its towers. Empty for a galaxy that is no territory.
[[nodiscard]] std::vector<WireBattleMarkStar> territoryMarks(Player& player, int galaxyId);

}  // namespace qf::sandbox
