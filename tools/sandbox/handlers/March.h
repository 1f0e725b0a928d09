#pragma once

#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// The star is the fleet's goal, also while it flies home from there.
struct MarchDetails {
    Long armyId{};
    std::string armyStatus;
    int galaxyId{};
    int posX{};
    int posY{};
    int posZ{};
    WIRE_FIELDS(armyId, armyStatus, galaxyId, posX, posY, posZ)
};

}  // namespace qf::sandbox
