#pragma once

#include "script/network/server2client/Hero.h"
#include "tools/sandbox/core/Goods.h"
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
    /// What the fleet brings home, credited when it lands.
    Goods cargo;
    /// The report of its battle at the goal, if it fought one.
    std::string reportKey;
    /// The `resType` of what it gathered at a mine; 0 if it gathered nothing.
    int gathered{};
    WIRE_FIELDS(armyId, armyStatus, galaxyId, posX, posY, posZ, cargo, reportKey, gathered)
};

/// How fast a fleet led by `hero` flies, or one with none: as the rules give the flagship, but never so slow
/// that it does not move.
double marchSpeed(const Player& player, const WireHero* hero);

/// What a fleet does when it reaches its goal. True when it stays there on a job of its own, such as
/// gathering; otherwise it heads for home.
/// A battle there leaves its report key and its loot in the march.
bool arriveAtGoal(Player& player, MarchDetails& march);

}  // namespace qf::sandbox
