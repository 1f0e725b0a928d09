#include "script/network/client2server/LeagueWar.h"

#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Ship.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

LeagueHeroDiscountBackMessage heroList(Player& player) {
    return {player.state<LeagueForces>().heroes};
}

GLeagueSoldieresBackMessage stackList(Player& player, const GLeagueSoldieresMessage& request) {
    return {selectBy(player.state<LeagueForces>().stacks, &WireSoldier::shipType, request.shipType)};
}

/// The ships of each design of a class, at rest and in fleets together.
GetLeagueSoldierListBackMessage stock(Player& player, const GetLeagueSoldierListMessage& request) {
    std::vector<WireLeagueSoldier> held;
    for (const WireSoldier& stack : stackList(player, {request.tableType}).soldierTemplateList) {
        WireLeagueSoldier* entry = findBy(held, &WireLeagueSoldier::soldierId, stack.templateId);
        if (!entry) entry = &held.emplace_back(WireLeagueSoldier{stack.templateId, 0, stack.shipType});
        entry->soldierNum += stack.num;
    }
    return {held};
}

LeagueArmyListMessage armyList(Player& player) {
    return {player.state<LeagueForces>().armies};
}

enum class LeagueArmyResult { Ok = 1, NoSuchFleet, NoSuchFlagship, FlagshipBusy, BadStacks };

/// The alliance's fleets take their flagship and stacks as they are sent: its ships are the alliance's.
LeagueArmyResult composeLeagueFleet(Player& player, Long id, Long heroId, const std::string& soldiers) {
    auto& forces = player.state<LeagueForces>();
    if (!wire::fromJson<std::vector<FleetStack>>(soldiers)) return LeagueArmyResult::BadStacks;
    WireHero* hero = findBy(forces.heroes, &WireHero::id, heroId);
    if (!hero) return LeagueArmyResult::NoSuchFlagship;
    WireArmy* army = nullptr;
    if (id != 0) {
        army = findBy(forces.armies, &WireArmy::id, id);
        if (!army) return LeagueArmyResult::NoSuchFleet;
    }
    const bool leads = army && army->heroId == heroId;
    if (!leads && hero->flag != toInt(HeroFlag::Free)) return LeagueArmyResult::FlagshipBusy;
    if (!army) {
        army =
            &forces.armies.emplace_back(WireArmy{.id = player.newId(),
                                                 .flag = toInt(ArmyStateType::Free),
                                                 .name = "Guard " + std::to_string(forces.armies.size() + 1),
                                                 .createArmyTime = player.now()});
    } else if (!leads) {
        if (WireHero* former = findBy(forces.heroes, &WireHero::id, army->heroId)) {
            former->flag = toInt(HeroFlag::Free);
            player.push(GC_UPDATELEAGUEHERO, *former);
        }
    }
    army->heroId = heroId;
    army->soldiers = soldiers;
    army->lastUpdateTime = player.now();
    hero->flag = toInt(HeroFlag::InFleet);
    player.push(GC_UPDATELEAGUEHERO, *hero);
    player.push(GC_GET_LEAGUEARMY, *army);
    return LeagueArmyResult::Ok;
}

LeagueArmyResult createLeagueArmy(Player& player, const CreateLeagueArmyMessage& request) {
    return composeLeagueFleet(player, 0, request.heroId, request.soldiers);
}

LeagueArmyResult updateLeagueArmy(Player& player, const UpdateLeagueArmyMessage& request) {
    return composeLeagueFleet(player, request.id, request.heroId, request.soldiers);
}

/// Answered with the whole list, which no longer holds the fleet if it was at home.
LeagueArmyListMessage disbandLeagueArmy(Player& player, const DisbandLeagueArmyMessage& request) {
    auto& forces = player.state<LeagueForces>();
    if (WireArmy* army = findBy(forces.armies, &WireArmy::id, request.id);
        army && army->flag == toInt(ArmyStateType::Free)) {
        if (WireHero* hero = findBy(forces.heroes, &WireHero::id, army->heroId)) {
            hero->flag = toInt(HeroFlag::Free);
            player.push(GC_UPDATELEAGUEHERO, *hero);
        }
        std::erase_if(forces.armies, [&](const WireArmy& each) { return each.id == request.id; });
    }
    return armyList(player);
}

GetLeagueBuffListBackMessage buffList(Player& player) {
    return {player.state<LeagueForces>().buffs};
}

AllyInfoForStarMessage allyList(Player& player) {
    return {player.state<LeagueForces>().allies};
}

/// The members who ask for help: the first other member of the player's alliance wants a fleet at home.
GetRequestReinforceListBackMessage reinforceRequests(Player& player) {
    const auto& league = player.state<LeagueState>();
    if (!league.isMember()) return {};
    for (const Neighbour& neighbour : kNeighbours) {
        if (neighbour.allianceId != league.info.leagueId) continue;
        return {{{.roleId = neighbour.roleId,
                  .roleName = std::string{neighbour.name},
                  .helpMessage = "Raiders at my base, send what you can.",
                  .roleImg = std::string{neighbour.img},
                  .starId = starIdAt(neighbour.galaxyId, neighbour.posZ),
                  .galaxyId = neighbour.galaxyId,
                  .posZ = neighbour.posZ,
                  .helpCount = 1,
                  .helpLimit = 5}}};
    }
    return {};
}

}  // namespace

/// Every alliance flagship that is researched, and ships of the first design of each class.
void LeagueForces::seedVeteran(Player& player) {
    constexpr Long kShips = 40;
    const auto& flagships = player.sheets.hero_Hero;
    for (const int id : flagships.sortedIds()) {
        if (flagships.getHeroType(id) == kAllianceHeroType &&
            hasTech(player, flagships.getTechHomologous<int>(id))) {
            heroes.push_back(makeHero(player, id, 1));
        }
    }
    for (const int id : player.sheets.ship_Parts_Ship_Templet.sortedIds()) {
        const WireSoldierTemplate design = fixedDesign(player, id);
        if (design.shipType < toInt(ShipType::Type6) ||
            findBy(stacks, &WireSoldier::shipType, design.shipType))
            continue;
        designs.push_back(design);
        stacks.push_back({.id = player.newId(),
                          .templateId = design.id,
                          .shipType = design.shipType,
                          .num = kShips,
                          .flag = toInt(StageType::Free)});
    }
}

void addLeagueWar(Features& features) {
    features.keep<LeagueForces>();
    features.on(CG_GETLEAGUEHERS, heroList);
    features.on(CG_G_LEAGHUE_SOLDIERSES, stackList);
    features.mergeRepeats(CG_G_LEAGHUE_SOLDIERSES);
    features.on(CG_LEAGUESOLDIER_LIST, stock);
    features.on(CG_GET_LEAGUEARMY_LIST, armyList);
    features.on(CG_CREATE_LEAGUEARMY, createLeagueArmy);
    features.on(CG_UPDATE_LEAGUEARMY, updateLeagueArmy);
    // Nothing answers a disbanding: the fleets' list is pushed again.
    features.on(CG_DISBAND_LEAGUEARMY, [](Player& player, const DisbandLeagueArmyMessage& request) {
        player.push(GC_GET_LEAGUEARMY_LIST, disbandLeagueArmy(player, request));
    });
    features.on(CG_GET_LEAGUEBUFF_LIST, buffList);
    features.on(CG_GET_ALLY_INFO_FORSTAR, allyList);
    features.on(CG_REQUEST_REINFORCE_LIST, reinforceRequests);
}

}  // namespace qf::sandbox
