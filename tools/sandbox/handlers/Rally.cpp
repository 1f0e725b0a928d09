/*
 * Lists the alliance's open rallies, lets the player send a fleet into one and lets the player
 * start one, all on the list in RalliesState. No tick updates a rally: its fleet count and time
 * left are worked out from the clock at each request, and openRallies drops the finished ones when
 * the list is next read or joined. Joining and starting both go through setOut, which books one
 * march job for the wait and the flight together, so the player's fleet no longer depends on the
 * rally's entry.
 */
#include "script/rules/union/Rally.h"

#include <algorithm>

#include "script/base/enum/Enum_Army.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Hero.h"
#include "script/rules/world/Sending.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/March.h"
#include "tools/sandbox/handlers/World.h"

// The alliance's rallies. Fellow members join the open ones as time goes by, and when a rally's time is up
// it sets out and leaves the list; the player's fleets in it fly on to the target from there.
namespace qf::sandbox {
namespace {

/// A fellow member joins each open rally this often.
constexpr Long kJoinEvery = 3 * kMinute;
/// How long a rally that the player starts gathers.
constexpr Long kGathering = 10 * kMinute;
// One amount for both the charge and the refund in startRally, so that a refused start costs
// nothing.
constexpr auto kStartFuel = static_cast<Long>(kRallyStartFuel);

// The two times are points on the player.now() clock. Galaxies are held as the ids that galaxyIdAt
// gives, and galaxyXYOf turns them back into x and y for the client and for the march.
struct Rally {
    Long focusId{};
    Long startedAt{};
    Long endsAt{};
    std::string senderName;
    std::string targetStarName;
    int targetStarType{};
    int targetGalaxy{};
    int targetZ{};
    int senderGalaxy{};
    int senderZ{};
    /// The fleets at its start; fellow members add one every few minutes.
    int fleets{};
    /// The player has a fleet in it.
    bool joined{};
    WIRE_FIELDS(focusId, startedAt, endsAt, senderName, targetStarName, targetStarType, targetGalaxy, targetZ,
                senderGalaxy, senderZ, fleets, joined)
};

int capacityOf(Player& player) {
    return rallyCapacity(player.state<LeagueState>().info.leagueLevel);
}

// The count now, worked out from the stored start count and the whole joining intervals since
// then; nothing is written back. A rally that began with 3 fleets 7 minutes ago has 7 / 3 = 2
// joiners, so 5 fleets.
int fleetsIn(Player& player, const Rally& rally) {
    const Long joiners = (player.now() - rally.startedAt) / kJoinEvery;
    // The ceiling is the capacity, or the stored count where that is already higher, so the number
    // shown never falls below the stored fleets.
    return static_cast<int>(
        std::min<Long>(rally.fleets + joiners, std::max(capacityOf(player), rally.fleets)));
}

struct RalliesState {
    static constexpr auto kKey = "rallies";
    std::vector<Rally> rallies;
    WIRE_FIELDS(rallies)

    /// Five rallies of Lantern Compact: one to join, a full one, one that the player is in, the player's own,
    /// and one about to set out.
    void seedVeteran(Player& player) {
        const Long now = player.now();
        const int capacity = capacityOf(player);
        const auto at = [](int x, int y) { return galaxyIdAt({x, y}); };
        const auto add = [&](const Neighbour* sender, std::string target, StarType type, int galaxy, int z,
                             Long left, int fleets, bool joined) {
            // A null sender stands for the player, whose own city and name are used instead of a
            // neighbour's.
            const int home = sender ? sender->galaxyId : player.state<CityState>().galaxyId;
            const int homeZ = sender ? sender->posZ : player.state<CityState>().posZ;
            rallies.push_back({.focusId = player.newId(),
                               .startedAt = now,
                               .endsAt = now + left,
                               .senderName = sender ? std::string{sender->name} : player.identity.roleName,
                               .targetStarName = std::move(target),
                               .targetStarType = toInt(type),
                               .targetGalaxy = galaxy,
                               .targetZ = z,
                               .senderGalaxy = home,
                               .senderZ = homeZ,
                               .fleets = fleets,
                               .joined = joined});
        };
        add(&kNeighbours[0], "Korr Beacon", StarType::Beacon, at(48, 13), 1, 25 * kMinute, 3, false);
        add(&kNeighbours[1], "Meridian Citadel", StarType::MainGalaxy, at(50, 8), kMainStarSlot, 12 * kMinute,
            capacity, false);
        add(&kNeighbours[2], "Meridian Bastion", StarType::DefenseTower, at(50, 8), 3, 40 * kMinute, 7, true);
        add(nullptr, "Ashen Outpost", StarType::Planet, at(52, 15), 4, 80 * kMinute, 2, false);
        // With 2 minutes left and one joiner every 3 minutes, this rally sets out with the 5
        // fleets it has here.
        add(&kNeighbours[3], "Sell Beacon", StarType::Beacon, at(48, 13), 3, 2 * kMinute, 5, false);
    }
};

/// Those whose time is not up; the others have set out.
std::vector<Rally>& openRallies(Player& player) {
    auto& rallies = player.state<RalliesState>().rallies;
    // A rally ending exactly now counts as gone. Erasing moves the entries behind it, so a pointer
    // to a rally must be taken after this call, as joinRally does.
    std::erase_if(rallies, [&](const Rally& rally) { return rally.endsAt <= player.now(); });
    return rallies;
}

GetLeagueFocusListResMessage rallyList(Player& player) {
    GetLeagueFocusListResMessage list;
    // Someone outside an alliance gets an empty list, and the stored rallies are left as they are.
    if (!player.state<LeagueState>().isMember()) return list;
    for (const Rally& rally : openRallies(player)) {
        const GalaxyXY target = galaxyXYOf(rally.targetGalaxy);
        const GalaxyXY sender = galaxyXYOf(rally.senderGalaxy);
        list.leagueFocusBeanList.push_back({.focusId = rally.focusId,
                                            .focusOverTime = rally.endsAt - player.now(),
                                            .senderName = rally.senderName,
                                            .targetStarName = rally.targetStarName,
                                            .targetStarType = static_cast<std::int16_t>(rally.targetStarType),
                                            .targetStarPosX = static_cast<std::int16_t>(target.x),
                                            .targetStarPosY = static_cast<std::int16_t>(target.y),
                                            .targetStarPosZ = static_cast<std::int16_t>(rally.targetZ),
                                            .senderStarPosX = static_cast<std::int16_t>(sender.x),
                                            .senderStarPosY = static_cast<std::int16_t>(sender.y),
                                            .senderStarPosZ = static_cast<std::int16_t>(rally.senderZ),
                                            .curArmyNum = static_cast<std::int16_t>(fleetsIn(player, rally)),
                                            .joinState = static_cast<std::int16_t>(rally.joined ? 1 : 0)});
    }
    return list;
}

// An unknown fleet and one that is not free both give null, and both callers answer either case
// with FleetBusy.
WireArmy* freeFleet(Player& player, Long armyId) {
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, armyId);
    return army && army->flag == toInt(ArmyStateType::Free) ? army : nullptr;
}

/// The fleet waits with the rally until it sets out, and flies on from the starter's star to the target.
std::optional<RallyResult> setOut(Player& player, WireArmy& army, const Rally& rally) {
    // A fleet whose hero is not found skips the energy check and the energy cost, and marchCost
    // then receives a null hero.
    WireHero* hero = findBy(player.state<HeroesState>().heroes, &WireHero::id, army.heroId);
    if (hero && hero->energy < kSendEnergy) return RallyResult::FlagshipTired;
    QueueSlot* slot = freeSlot(player, QueueType::March);
    if (!slot) return RallyResult::FleetBusy;
    // Both refusals come before this point, so a refused fleet has lost no energy and callers have
    // nothing of setOut's to undo.
    if (hero) {
        hero->energy -= kSendEnergy;
        player.push(GC_HERO_UPDATE, {*hero});
    }
    const StarPlace from{galaxyXYOf(rally.senderGalaxy), rally.senderZ};
    const StarPlace to{galaxyXYOf(rally.targetGalaxy), rally.targetZ};
    // Seconds until the rally leaves, added to the flight below. With 12 minutes left and a flight
    // of 90 seconds the job lasts 720 + 90 = 810 seconds; the job is never shorter than 1 second.
    const double waiting = static_cast<double>(rally.endsAt - player.now()) / kSecond;
    const double flight = marchCost(player, army, hero, from, to).seconds;
    // The fleet stops being free at once, though the rally is still gathering, so freeFleet
    // refuses it for a second rally.
    army.flag = toInt(ArmyStateType::Fighting);
    startJob(player, *slot, std::max(waiting + flight, 1.0),
             MarchDetails{army.id, "DEPARTURE", rally.targetGalaxy, to.galaxy.x, to.galaxy.y, rally.targetZ});
    player.push(GC_ARMY_UPDATE, {army});
    return std::nullopt;
}

RallyResult joinRally(Player& player, const LeagueJoinFocusReqMessage& request) {
    if (!player.state<LeagueState>().isMember()) return RallyResult::NotMember;
    auto& rallies = openRallies(player);
    Rally* rally = findBy(rallies, &Rally::focusId, request.focusId);
    if (!rally) return RallyResult::Over;
    if (rally->joined) return RallyResult::AlreadyIn;
    // The live count is compared, not the stored one, since fellow members may have filled the
    // rally since it began.
    if (fleetsIn(player, *rally) >= capacityOf(player)) return RallyResult::Full;
    WireArmy* army = freeFleet(player, request.armyId);
    if (!army) return RallyResult::FleetBusy;
    // The rally is changed only after setOut has accepted the fleet, so a refusal leaves both its
    // count and the joined mark alone.
    if (const auto refusal = setOut(player, *army, *rally)) return *refusal;
    rally->joined = true;
    // This raises the stored count, and the joiners by time still come on top: a rally showing 3 +
    // 2 = 5 fleets now shows 4 + 2 = 6.
    ++rally->fleets;
    return RallyResult::Ok;
}

/// The server chooses the target: the main star of the territory at war.
RallyResult startRally(Player& player, const LeagueFocusReqMessage& request) {
    if (!player.state<LeagueState>().isMember()) return RallyResult::NotMember;
    WireArmy* army = freeFleet(player, request.armyId);
    if (!army) return RallyResult::FleetBusy;
    const auto& home = player.state<CityState>();
    // The player's own fleet is the first one, and joined is set from the start, so a later
    // joinRally on this rally answers AlreadyIn.
    Rally rally{.focusId = player.newId(),
                .startedAt = player.now(),
                .endsAt = player.now() + kGathering,
                .senderName = player.identity.roleName,
                .targetStarName = "Meridian Citadel",
                .targetStarType = toInt(StarType::MainGalaxy),
                .targetGalaxy = galaxyIdAt({50, 8}),
                .targetZ = kMainStarSlot,
                .senderGalaxy = home.galaxyId,
                .senderZ = home.posZ,
                .fleets = 1,
                .joined = true};
    // Fuel is taken first because setOut can't be undone once it has spent energy and started the
    // job; when setOut refuses, only the fuel has to be given back.
    if (!pay(player, {.fuel = kStartFuel})) return RallyResult::NoFuel;
    if (const auto refusal = setOut(player, *army, rally)) {
        grant(player, {.fuel = kStartFuel});
        return *refusal;
    }
    // The rally enters the list last, so a start that failed for want of fuel, energy or a march
    // slot leaves no entry behind.
    player.state<RalliesState>().rallies.push_back(rally);
    return RallyResult::Ok;
}

}  // namespace

void addRally(Features& features) {
    features.on(CG_LEAGUE_FOCUS_LIST, rallyList);
    features.on(CG_LEAGUE_JOIN_FOCUS, joinRally);
    features.on(CG_LEAGUE_FOCUS, startRally);
}

}  // namespace qf::sandbox
