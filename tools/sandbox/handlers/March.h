#pragma once

#include "script/network/server2client/Army.h"
#include "script/network/server2client/Hero.h"
#include "script/stores/GalaxyGrid.h"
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

/// What a march takes: the seconds of its flight and the fuel that it burns, as the list that sends the fleet
/// promises them. A fleet without a speed takes neither.
struct MarchCost {
    double seconds = 0;
    double fuel = 0;
};

/// The march of a fleet, led by `hero` (or by none), from one star to another.
[[nodiscard]] MarchCost marchCost(Player& player, const WireArmy& army, const WireHero* hero, StarPlace from,
                                  StarPlace to);

/// What a fleet does when it reaches its goal. True when it stays there on a job of its own, such as
/// gathering; otherwise it heads for home.
/// A battle there leaves its report key and its loot in the march.
bool arriveAtGoal(Player& player, MarchDetails& march);

}  // namespace qf::sandbox
