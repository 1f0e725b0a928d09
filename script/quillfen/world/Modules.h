#pragma once

#include <optional>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/framework/Module.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/world/model/TravelFigures.h"
#include "script/stores/ArmyRecord.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

/// The screen that sent a fleet, which alone is told how the send went.
using SendAsker = Callback<void(const CommonResultMsgMessage&)>;

/// What the alliance's fleet list offers to do at a beacon or a territory's star.
enum class GoType { Attack = 11, Reinforce, Withdraw };

/// Where a fleet is to be sent. The campaign gives only `monstertype` and the home galaxy.
struct ExpeditionArgs {
    Monstertype monstertype = Monstertype::GALAXY_SIMPLE;
    /// What the request names as "monsterType" where the mode does not say it: 6 for a beacon, 11 or 12 for
    /// a territory's stars.
    std::optional<int> atype;
    int galaxyId = 0;
    int posZ = 0;
    Long starId = 0;
    std::optional<StarType> starType;
    std::optional<Long> roleId;
    std::optional<GoType> goType;
    /// The tab that the alliance's fleet screen opens on: 2 for the alliance's fleets.
    std::optional<int> rtype;
    /// Who hears a send from the alliance's fleet screen: the star panel that opened it, hidden beneath.
    SendAsker asker;
};

/// A send that a fleet's row asks its host for, with all that it needs by value: the row may be gone by the
/// time that a dialog confirms it.
struct SendOrder {
    Long armyId = 0;
    Long heroId = 0;
    Long starId = 0;
    int atype = 1;
    double fuelNeed = 0;
    /// Nothing when the store lacks the fleet's flagship, which then passes the energy test.
    std::optional<int> energy;
    bool toOwnedStar = false;  ///< A player holds the target, which ends the sender's shield.
};

/// One free fleet in a list that sends fleets.
struct ExpeditionRow {
    Shared<ArmyRecord> army;
    /// Among the rows, from 1: the row's name, which the tutorial looks for. The digits show the fleet's own
    /// number, as the fleet list gives it.
    int index = 1;
    ExpeditionArgs starInfo;
    int atype = 1;
    /// The host's, so that it outlives the row. Without one the row sends by itself, with no question.
    Callback<void(const SendOrder&)> send;
    /// The march's figures, where the host has them when it builds the row.
    std::optional<TravelFigures> figures;
};

}  // namespace qf

namespace qf::modules {

/// The galaxy map.
/// Opens on the galaxy of that id, or else on the home star. WorldMap.h moves a map that is open.
/// Title: no title: the galaxy map, under the top bar
inline constexpr Module<std::optional<int>> World{"World", placement::kScene};

/// The bookmarked stars, to go to one.
inline constexpr Module<> Favorites{"Favorites", placement::kAboveMenu};
/// The dialog that bookmarks a star.
inline constexpr Module<Shared<StarRecord>> Favorites_pop{"Favorites_pop", placement::kDialog};
/// Going to a star by its coordinates.
/// Takes the star whose coordinates it starts with, or null.
inline constexpr Module<Shared<StarRecord>> Coordinate{"Coordinate", placement::kTopDialog};
/// The galaxy's regions, with the alliance that holds each.
/// Reached: the map's Regions button
inline constexpr Module<> GalaxyArea{"GalaxyArea", placement::kAboveMenu};
/// A region's beacon stars, on its sand table.
/// Takes the region's number.
/// Title: no title: the region's sand table of beacon stars
inline constexpr Module<int> Galaxy_Sand2{"Galaxy_Sand2", placement::kAboveMenu};

// The star panels. A later star list may have replaced the record in the store, so on GC_GETSTARINFO a panel
// reads its star again with getStarInfo. The marks are on the record that it was given.
/// A planet's panel: its level and holder, to scout, attack, reinforce, relocate or rally.
/// Title: {holder}, or Unclaimed planet
inline constexpr Module<Shared<StarRecord>> PlanetInfo{"PlanetInfo", placement::kBetweenBars};
/// A mine's panel: its level and holder, to scout, gather or see its details.
/// Title: {resource}, as Empire coins
inline constexpr Module<Shared<StarRecord>> MineInfo{"MineInfo", placement::kBetweenBars};
/// A mine's stock and what its holder has gathered.
/// Title: {resource}, as Crystal
inline constexpr Module<Shared<StarRecord>> MineInfo_Desc{"MineInfo_Desc"};
/// A raider group's panel: its rank and level, to engage.
inline constexpr Module<Shared<StarRecord>> MonsterInfo{"MonsterInfo", placement::kBetweenBars};
/// A raider's card: its power and attacks, to attack.
/// Title: {raider}
inline constexpr Module<Shared<StarRecord>> Monster_Attack{"Monster_Attack"};
/// A raider boss's card: its power and attacks, to attack.
/// Title: {raider}
inline constexpr Module<Shared<StarRecord>> MonsterBoss_Attack{"MonsterBoss_Attack"};
/// A beacon's panel: its galaxy's buff, its state, holder and time left, to attack, reinforce or scout.
inline constexpr Module<Shared<StarRecord>> Player_Mine{"Player_Mine", placement::kBetweenBars};
/// An alliance's main galaxy or defense tower: its state, hit points, buff, holder and time left.
inline constexpr Module<Shared<StarRecord>> Alliance_Mine{"Alliance_Mine", placement::kBetweenBars};

/// The dialog that sends scouts to a star.
inline constexpr Module<Shared<StarRecord>> Detect{"Detect", placement::kTopDialog};

/// The alliance's fleet screen, which sends to a beacon or a territory's star, and calls fleets back from it.
inline constexpr Module<ExpeditionArgs> Alliance_Fleet{"Alliance_Fleet", placement::kAboveMenu};

/// A free fleet with its march time, fuel, energy and load for the list's target.
inline constexpr Part<ExpeditionRow> ShipExpedition_Item{"ShipExpedition_Item"};
/// Sending a fleet: the player's free fleets for the target.
inline constexpr Module<ExpeditionArgs> Ship_Expedition{"Ship_Expedition", placement::kAboveMenu};
/// The player's fleets under way, with their time left.
inline constexpr Module<> Ship_March{"Ship_March", placement::kAboveMenu};

}  // namespace qf::modules
