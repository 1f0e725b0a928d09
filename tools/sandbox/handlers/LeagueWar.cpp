#include "script/network/client2server/LeagueWar.h"

#include <algorithm>
#include <limits>

#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/base/util/Number.h"
#include "script/rules/union/Exchange.h"
#include "script/rules/union/League.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/Profile_Union.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Contest.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/World.h"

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
    if (!leads && hero->flag != toInt(SHHIP_FLAG_TYPE::FREE)) return LeagueArmyResult::FlagshipBusy;
    if (!army) {
        army =
            &forces.armies.emplace_back(WireArmy{.id = player.newId(),
                                                 .flag = toInt(ArmyStateType::Free),
                                                 .name = "Guard " + std::to_string(forces.armies.size() + 1),
                                                 .createArmyTime = player.now()});
    } else if (!leads) {
        if (WireHero* former = findBy(forces.heroes, &WireHero::id, army->heroId)) {
            former->flag = toInt(SHHIP_FLAG_TYPE::FREE);
            player.push(GC_UPDATELEAGUEHERO, *former);
        }
    }
    army->heroId = heroId;
    army->soldiers = soldiers;
    army->lastUpdateTime = player.now();
    hero->flag = toInt(SHHIP_FLAG_TYPE::FORMATION);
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
            hero->flag = toInt(SHHIP_FLAG_TYPE::FREE);
            player.push(GC_UPDATELEAGUEHERO, *hero);
        }
        std::erase_if(forces.armies, [&](const WireArmy& each) { return each.id == request.id; });
    }
    return armyList(player);
}

/// Each buff with its territory's contest as it stands now.
GetLeagueBuffListBackMessage buffList(Player& player) {
    auto buffs = player.state<LeagueForces>().buffs;
    for (WireLeagueBuff& buff : buffs) {
        const Contest contest = contestAt(player, buff.belongGalaxy, buff.posZ);
        buff.status = toInt(contest.state);
        buff.lostTime = contest.endTime;
        if (buff.buffStatus == toInt(LeagueBuffStatus::Running) && buff.buffEndTime <= player.now())
            buff.buffStatus = toInt(LeagueBuffStatus::Idle);
    }
    return {buffs};
}

enum class BuffResult {
    Ok = 1,
    NoSuchBuff,
    NotAllowed = 8,
    TooPoor = 20,
    Running = 21,
    NotRunning = 22,
    TooSoon = 32
};

/// Only the deputy and the leader, posts 4 and 5.
bool mayTouchBuffs(Player& player) {
    return player.state<LeagueState>().membership.leagueJob >= toInt(JobType::DEPUTY);
}

/// The sheet's cost of a galaxy's buff, from the alliance's four resources and its own three.
bool payForBuff(Player& player, int galaxyId) {
    const auto& marks = player.sheets.mark_mark;
    auto& info = player.state<LeagueState>().info;
    const std::array<Long*, 7> stock{&info.resourceA,      &info.resourceB,       &info.resourceC,
                                     &info.resourceD,      &info.leagueResourceA, &info.leagueResourceB,
                                     &info.leagueResourceC};
    const std::array<Long, 7> costs{
        marks.getStartResource1<Long>(galaxyId), marks.getStartResource2<Long>(galaxyId),
        marks.getStartResource3<Long>(galaxyId), marks.getStartResource4<Long>(galaxyId),
        marks.getStartResource5<Long>(galaxyId), marks.getStartResource6<Long>(galaxyId),
        marks.getStartResource7<Long>(galaxyId)};
    for (std::size_t i = 0; i < costs.size(); ++i) {
        if (*stock[i] < costs[i]) return false;
    }
    for (std::size_t i = 0; i < costs.size(); ++i)
        *stock[i] -= costs[i];
    return true;
}

BuffResult openBuff(Player& player, const OpenLeagueBuffMessage& request) {
    if (!mayTouchBuffs(player)) return BuffResult::NotAllowed;
    WireLeagueBuff* buff = findBy(player.state<LeagueForces>().buffs, &WireLeagueBuff::id, request.id);
    if (!buff) return BuffResult::NoSuchBuff;
    if (buff->buffStatus == toInt(LeagueBuffStatus::Running) && buff->buffEndTime > player.now())
        return BuffResult::Running;
    if (!payForBuff(player, buff->belongGalaxy)) return BuffResult::TooPoor;
    buff->buffStatus = toInt(LeagueBuffStatus::Running);
    buff->lastUpdateTime = player.now();
    buff->buffEndTime =
        player.now() + player.sheets.mark_mark.getBuffTime<Long>(buff->belongGalaxy) * kSecond;
    player.push(GC_GET_LEAGUEBUFF_LIST, buffList(player));
    announceLeagueStock(player);
    return BuffResult::Ok;
}

/// A buff runs an hour at least.
BuffResult closeBuff(Player& player, const ColseLeagueBuffMessage& request) {
    if (!mayTouchBuffs(player)) return BuffResult::NotAllowed;
    WireLeagueBuff* buff = findBy(player.state<LeagueForces>().buffs, &WireLeagueBuff::id, request.id);
    if (!buff) return BuffResult::NoSuchBuff;
    if (buff->buffStatus != toInt(LeagueBuffStatus::Running) || buff->buffEndTime <= player.now())
        return BuffResult::NotRunning;
    if (player.now() - buff->lastUpdateTime < kHour) return BuffResult::TooSoon;
    buff->buffStatus = toInt(LeagueBuffStatus::Idle);
    buff->buffEndTime = player.now();
    return BuffResult::Ok;
}

AllyInfoForStarMessage allyList(Player& player) {
    return {player.state<LeagueForces>().allies};
}

enum class AllyResult { Ok = 1, NoSuchStar, NotAllowed = 8 };

/// Unites with the alliance that holds the star's territory, or dissolves that union.
AllyResult allyForStar(Player& player, const AllyOrUnallyForStarMessage& request) {
    if (player.state<LeagueState>().membership.leagueJob < toInt(JobType::DEPUTY))
        return AllyResult::NotAllowed;
    const auto star = findStar(player, request.starId);
    if (!star) return AllyResult::NoSuchStar;
    auto& allies = player.state<LeagueForces>().allies;
    std::erase_if(allies, [&](const WireAllyInfo& ally) { return ally.belongGalaxy == star->galaxyId; });
    if (request.allyType == AllyOrUnallyForStarMessage::kUnite) {
        const GalaxyXY place = galaxyXYOf(star->galaxyId);
        allies.push_back({.belongGalaxy = star->galaxyId,
                          .curPosX = place.x,
                          .curPosY = place.y,
                          .curPosZ = star->posZ,
                          .leagueId = contestAt(player, star->galaxyId, star->posZ).holder.id});
    }
    player.push(GC_ALLY_INFO_FORSTAR, allyList(player));
    return AllyResult::Ok;
}

constexpr int kHelpLimit = 5;

/// The first other member of the player's alliance who wants a fleet at home.
const Neighbour* askingMember(Player& player) {
    const auto& league = player.state<LeagueState>();
    if (!league.isMember()) return nullptr;
    for (const Neighbour& neighbour : kNeighbours) {
        if (neighbour.allianceId == league.info.leagueId) return &neighbour;
    }
    return nullptr;
}

/// The fellow member's request, then the player's own.
GetRequestReinforceListBackMessage reinforceRequests(Player& player) {
    GetRequestReinforceListBackMessage list;
    const auto& forces = player.state<LeagueForces>();
    if (const Neighbour* neighbour = askingMember(player)) {
        list.requestList.push_back({.roleId = neighbour->roleId,
                                    .roleName = std::string{neighbour->name},
                                    .helpMessage = "Raiders at my base, send what you can.",
                                    .roleImg = std::string{neighbour->img},
                                    .starId = starIdAt(neighbour->galaxyId, neighbour->posZ),
                                    .galaxyId = neighbour->galaxyId,
                                    .posZ = neighbour->posZ,
                                    .helpCount = std::min(1 + forces.answered, kHelpLimit),
                                    .helpLimit = kHelpLimit});
    }
    if (forces.asking) {
        const auto& home = player.state<CityState>();
        list.requestList.push_back({.roleId = player.identity.roleId,
                                    .roleName = player.identity.roleName,
                                    .helpMessage = forces.helpMessage,
                                    .starId = starIdAt(home.galaxyId, home.posZ),
                                    .galaxyId = home.galaxyId,
                                    .posZ = home.posZ,
                                    .helpLimit = kHelpLimit});
    }
    return list;
}

constexpr Long kGuestStay = 2 * kHour;

/// The fleets at the player's base. One that arrives stays a while, and one whose stay is over has gone home.
GetReinforceListBackMessage guestFleets(Player& player) {
    auto& guests = player.state<LeagueForces>().guests;
    for (WireReinforce& guest : guests) {
        if (guest.flag == toInt(ArmyStateType::Fighting) && guest.limitTime <= player.now()) {
            guest.flag = toInt(ArmyStateType::Battle);
            guest.limitTime = player.now() + kGuestStay;
        }
    }
    std::erase_if(guests, [&](const WireReinforce& guest) { return guest.limitTime <= player.now(); });
    return {guests};
}

enum class ReturnReinforceResult { Ok = 1, NoSuchFleet };

ReturnReinforceResult sendGuestHome(Player& player, const ReturnReinforceMessage& request) {
    auto& guests = player.state<LeagueForces>().guests;
    if (!findBy(guests, &WireReinforce::id, request.id)) return ReturnReinforceResult::NoSuchFleet;
    std::erase_if(guests, [&](const WireReinforce& guest) { return guest.id == request.id; });
    return ReturnReinforceResult::Ok;
}

/// Two fellow members guard the veteran's base: one's fleet arrives in a minute and a half, the other's stays
/// for three hours more.
void seedGuests(Player& player, LeagueForces& forces) {
    const auto& flagships = player.sheets.hero_Hero.sortedIds();
    const int flagship = flagships.empty() ? 0 : flagships.front();
    const Neighbour& first = kNeighbours[0];
    const Neighbour& second = kNeighbours[1];
    forces.guests.push_back({.id = player.newId(),
                             .roleId = first.roleId,
                             .roleName = std::string{first.name},
                             .heroTemplateId = flagship,
                             .armyId = player.newId(),
                             .armyName = "Vanguard",
                             .soldiersNum = 36,
                             .power = 18'400,
                             .flag = toInt(ArmyStateType::Fighting),
                             .limitTime = player.now() + 90 * kSecond});
    forces.guests.push_back({.id = player.newId(),
                             .roleId = second.roleId,
                             .roleName = std::string{second.name},
                             .heroTemplateId = flagship,
                             .armyId = player.newId(),
                             .armyName = "Quill Guard",
                             .soldiersNum = 52,
                             .power = 24'750,
                             .flag = toInt(ArmyStateType::Battle),
                             .limitTime = player.now() + 3 * kHour});
}

enum class ReinforceRequestResult { Ok = 1, AlreadyAsking, NoMessage, NotAsking = 5 };

ReinforceRequestResult requestReinforcement(Player& player, const RequestReinforceMessage& request) {
    auto& forces = player.state<LeagueForces>();
    if (forces.asking) return ReinforceRequestResult::AlreadyAsking;
    if (request.helpMessage.empty()) return ReinforceRequestResult::NoMessage;
    forces.asking = true;
    forces.helpMessage = request.helpMessage;
    return ReinforceRequestResult::Ok;
}

ReinforceRequestResult withdrawRequest(Player& player) {
    auto& forces = player.state<LeagueForces>();
    if (!forces.asking) return ReinforceRequestResult::NotAsking;
    forces.asking = false;
    forces.helpMessage.clear();
    return ReinforceRequestResult::Ok;
}

}  // namespace

namespace {

/// A buff for each territory that the veteran's alliance holds: the first running for ten hours more.
void seedBuffs(Player& player, LeagueForces& forces) {
    constexpr Long kLeft = 10 * kHour;
    const Long leagueId = kAlliances.front().id;
    const auto& marks = player.sheets.mark_mark;
    for (const int galaxyId : player.sheets.world_galaxy.sortedIds()) {
        if (galaxyTypeOf(player, galaxyId) != GalaxyType::Type4) continue;
        const Contest contest = contestAt(player, galaxyId, kMainStarSlot);
        if (contest.holder.id != leagueId) continue;
        const bool running = forces.buffs.empty();
        forces.buffs.push_back(
            {.id = player.newId(),
             .belongGalaxy = galaxyId,
             .lostTime = contest.endTime,
             .status = toInt(contest.state),
             .starId = starIdAt(galaxyId, kMainStarSlot),
             .posZ = kMainStarSlot,
             .leagueId = leagueId,
             .buffId = marks.getBuffEffectId<int>(galaxyId),
             .buffValue = marks.getBuffNum<int>(galaxyId),
             .buffEndTime = running ? player.now() + kLeft : 0,
             .buffStatus = running ? toInt(LeagueBuffStatus::Running) : toInt(LeagueBuffStatus::Idle),
             .galaxyId = galaxyId,
             .lastUpdateTime = running ? player.now() - kDay + kLeft : 0});
    }
}

// The ship exchange: the alliance's pay buys flagships and ships at ten times their power.

/// Takes the price from the pay, unless the pay is short or the unit is worth nothing.
bool payForUnits(Player& player, Long power, Long count) {
    Long& pay = player.state<LeagueState>().info.leaguePay;
    if (count <= 0 || count > mostExchanged(pay, power)) return false;
    pay -= power * kPayPerPower * count;
    return true;
}

/// A refused exchange is answered with nothing: the client shows what the stores hold.
void exchangeShips(Player& player, const LeagueShipDiscountMessage& request) {
    const auto& designs = player.sheets.ship_Parts_Ship_Templet;
    const int shipType = designs.getShipType<int>(request.shipId);
    if (shipType < toInt(ShipType::Type6) ||
        !payForUnits(player, shipPower(player.sheets, request.shipId), request.discountNum))
        return;
    auto& forces = player.state<LeagueForces>();
    if (std::ranges::none_of(forces.designs, [&](const auto& design) { return design.id == request.shipId; }))
        forces.designs.push_back(fixedDesign(player, request.shipId));
    WireSoldier* stack = nullptr;
    for (WireSoldier& each : forces.stacks) {
        if (each.templateId == request.shipId && each.flag == toInt(StageType::Free)) stack = &each;
    }
    if (!stack)
        stack = &forces.stacks.emplace_back(WireSoldier{.id = player.newId(),
                                                        .templateId = request.shipId,
                                                        .shipType = shipType,
                                                        .flag = toInt(StageType::Free)});
    stack->num += request.discountNum;
    Long held = 0;
    for (const WireSoldier& each : forces.stacks) {
        if (each.templateId == request.shipId) held += each.num;
    }
    player.push(GC_LEAGUESHIPDISCOUNT,
                {.soldierId = request.shipId,
                 .soldierNum = static_cast<int>(std::min<Long>(held, std::numeric_limits<int>::max())),
                 .soldierType = shipType});
    announceLeagueStock(player);
}

void exchangeFlagship(Player& player, const LeagueHeroDiscountMessage& request) {
    if (player.sheets.hero_Hero.getHeroType(request.heroId) != kAllianceHeroType ||
        !payForUnits(player, flagshipPower(player.sheets, request.heroId), 1))
        return;
    player.state<LeagueForces>().heroes.push_back(makeHero(player, request.heroId, 1));
    player.push(GC_LEAGUEHERODISCOUNT, heroList(player));
    announceLeagueStock(player);
}

}  // namespace

void countReinforcement(Player& player, Long starId) {
    const Neighbour* neighbour = askingMember(player);
    if (neighbour && starIdAt(neighbour->galaxyId, neighbour->posZ) == starId)
        ++player.state<LeagueForces>().answered;
}

/// Every alliance flagship that is researched, and ships of the first design of each class.
void LeagueForces::seedVeteran(Player& player) {
    seedBuffs(player, *this);
    seedGuests(player, *this);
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
    features.on(CG_OPEN_LEAGUEBUFF_LIST, openBuff);
    features.on(CG_COLSE_LEAGUEBUFF, closeBuff);
    features.on(CG_GET_ALLY_INFO_FORSTAR, allyList);
    features.on(CG_ALLY_OR_UNALLY_FORSTAR, allyForStar);
    features.on(CG_REQUEST_REINFORCE_LIST, reinforceRequests);
    features.on(CG_REQUEST_REINFORCE, requestReinforcement);
    features.on(CG_CANCEL_REQUEST_REINFORCE, withdrawRequest);
    features.on(CG_REINFORCE_LIST, guestFleets);
    features.on(CG_RETURN_REINFORCE, sendGuestHome);
    features.on(CG_LEAGUESHIPDISCOUNT, exchangeShips);
    features.on(CG_LEAGUEHERODISCOUNT, exchangeFlagship);
}

}  // namespace qf::sandbox
