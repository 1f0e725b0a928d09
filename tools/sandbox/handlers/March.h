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

/// What a fleet does when it reaches its goal. True when it stays there on a job of its own, such as
/// gathering; otherwise it heads for home.
bool arriveAtGoal(Player& player, const MarchDetails& march);

}  // namespace qf::sandbox
