/*
 * Runs the player's private points from the map to the reward. Pieces are composed into a map, the
 * map is spent to place a point, and the point stays in PointsState until it is given up or won.
 * When a fleet arrives, the outcome is settled first, then the rounds are fought for their losses,
 * and the survivors and the report follow from those. Only a win removes the point and loads its
 * reward into the march's cargo.
 */
#include "tools/sandbox/handlers/Exploration.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/World.h"
#include "script/rules/bounty/Pieces.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/MailRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/Mission.h"

namespace qf::sandbox {
namespace {

/// The kind of point that a chart leads to; the other kind is a warrant's raider.
constexpr int kExplorationPoint = 1;

// The order fixes the numbers: Placed is 1, NoMap 2, AlreadyHeld 3 and NoSuchMap 4.
enum class GenerateResult { Placed = 1, NoMap, AlreadyHeld, NoSuchMap };
enum class GiveUpResult { GivenUp = 1, NoSuchPoint };
enum class ComposeResult { Composed = 1, MissingPiece, NoSuchMap };

/// A point lies in the galaxy below home, in the last slot, which is always free.
constexpr int kPointGalaxyOffset = 100;
constexpr int kPointSlot = 19;

/// The points that the player has found and not yet given up, one of each kind at most.
struct PointsState {
    static constexpr auto kKey = "points";
    std::vector<WireExplorePoint> points;
    // Only ever counts up, so the id of a point that is gone is not used again.
    Long lastId{};
    WIRE_FIELDS(points, lastId)
};

GetExploreInfoBackMessage pointsOf(Player& player, const GetExploreInfoMessage& request) {
    return {selectBy(player.state<PointsState>().points, &WireExplorePoint::infoType, request.infoType)};
}

/// The map's row names its kind and its guards; the last guard gives the reward.
GenerateResult generate(Player& player, const GenPointMessage& request) {
    const auto& maps = player.sheets.explore_explore;
    if (!maps.hasRow(request.mapItemId)) return GenerateResult::NoSuchMap;
    const int kind = maps.getExploreType<int>(request.mapItemId);
    auto& state = player.state<PointsState>();
    // Checked before the payment, so the map is not spent when a point of its kind is already
    // held.
    if (findBy(state.points, &WireExplorePoint::infoType, kind)) return GenerateResult::AlreadyHeld;
    if (!pay(player, {.items = {{request.mapItemId, 1}}})) return GenerateResult::NoMap;
    const auto guards = StringUtil::split(maps.getExploreMonster(request.mapItemId), '|');
    // Worked out once from where the base is now, and stored with the point: a base in galaxy 305
    // puts it in 405.
    const int galaxyId = player.state<CityState>().galaxyId + kPointGalaxyOffset;
    // The fleet will meet the first guard of the list, so "12|13|14" gives monster 12. An empty
    // list or an entry that is no number gives 0.
    state.points.push_back({.exploreId = ++state.lastId,
                            .starId = starIdAt(galaxyId, kPointSlot),
                            .galaxyId = galaxyId,
                            .infoType = kind,
                            .posZ = kPointSlot,
                            .exploreBeanId = request.mapItemId,
                            .monsterId = guards.empty() ? 0 : toInteger<int>(guards.front()).value_or(0),
                            .resType = maps.getExploreStage<int>(request.mapItemId) + 2,
                            .debuffType = 1,
                            .debuffEffect = maps.getExploreStage<int>(request.mapItemId)});
    return GenerateResult::Placed;
}

// Only removes the point; the map that was spent on it is not returned.
GiveUpResult giveUp(Player& player, const GiveUpPointMessage& request) {
    auto& points = player.state<PointsState>().points;
    if (!findBy(points, &WireExplorePoint::exploreId, request.exploreId)) return GiveUpResult::NoSuchPoint;
    std::erase_if(points, [&](const WireExplorePoint& each) { return each.exploreId == request.exploreId; });
    return GiveUpResult::GivenUp;
}

ComposeResult compose(Player& player, const MapComposeMessage& request) {
    const auto& maps = player.sheets.explore_explore;
    if (!maps.hasRow(request.mapItemId)) return ComposeResult::NoSuchMap;
    Goods pieces;
    for (const int piece : mapPieces(maps, request.mapItemId))
        pieces.addItem(piece, 1);
    // One payment covers the whole set of pieces, so a single missing one refuses the request, and
    // the map is granted only after the payment has gone through.
    if (!pay(player, pieces)) return ComposeResult::MissingPiece;
    grant(player, {.items = {{request.mapItemId, 1}}});
    return ComposeResult::Composed;
}

/// Files the raider's report of a warrant's battle, as a battle at a star files it.
void reportBounty(Player& player, const WireExplorePoint& point, const MarchDetails& march,
                  BattleOutcome outcome) {
    const auto& groups = player.sheets.monster_Monster_Group;
    // The details are joined by commas in a fixed order, as in "Corsair,48,13,7" for name, x, y
    // and monster id. The march's report key has to be set before this is called.
    deliverReport(player,
                  toInt(outcome == BattleOutcome::Won ? MailTemplate::Monster : MailTemplate::MonsterBack),
                  fmt::format("{},{},{},{}", groups.getMonsterName(point.monsterId), march.posX, march.posY,
                              point.monsterId),
                  attackersMail(outcome, march.reportKey));
}

/// Files the survey office's report of a chart's site: what the explorers brought, or the guard that held
/// them off.
void reportExploration(Player& player, const WireExplorePoint& point, const MarchDetails& march,
                       const Goods& loot, BattleOutcome outcome) {
    nlohmann::json context{{"title", fmt::format("x:{} y:{}", march.posX, march.posY)}};
    const bool taken = outcome == BattleOutcome::Won;
    // The list of resources is present only after a win; a defeat sends the title alone.
    if (taken) context["resources"] = rewardRows(loot);
    deliverReport(player, toInt(taken ? MailTemplate::Explore : MailTemplate::ExploreMonster),
                  std::to_string(point.exploreBeanId), context.dump());
}

}  // namespace

bool arriveAtPoint(Player& player, MarchDetails& march) {
    auto& points = player.state<PointsState>().points;
    // Compares star ids made by the same function that generate uses, from the march's galaxy and
    // slot.
    const auto point =
        std::ranges::find(points, starIdAt(march.galaxyId, march.posZ), &WireExplorePoint::starId);
    if (point == points.end()) return false;
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, march.armyId);
    // The march did reach a point, so the answer is still true, but without an army nothing is
    // fought and the point stays.
    if (!army) return true;
    Side fleet = fleetSide(player, *army);
    Side guard = groupSide(player, point->monsterId);
    // Decided from both strengths before a round is fought; fightRounds is handed the outcome and
    // does not choose it.
    const auto outcome = battleOutcome(fleet.strength(), guard.strength(), player.random().fraction());
    // Rewards are rolled only for a win, so a defeat leaves the loot empty.
    const Goods loot =
        outcome == BattleOutcome::Won
            ? salvaged(
                  player,
                  rollDrops(player, player.sheets.explore_explore.getExReward<int>(point->exploreBeanId)))
            : Goods{};
    const auto& home = player.state<CityState>();
    const GalaxyXY homeXY = galaxyXYOf(home.galaxyId);
    // Counted now because the rounds reduce both sides. The losses are the difference afterwards:
    // 120 ships before and 90 after make 30 lost.
    const Long ours = fleet.ships();
    const Long theirs = guard.ships();
    const std::string text =
        fightRounds(fleet, {player.identity.roleName, homeXY.x, homeXY.y, home.posZ}, guard,
                    {std::string{player.sheets.monster_Monster_Group.getMonsterName(point->monsterId)},
                     march.posX, march.posY, march.posZ},
                    outcome, loot, kMailWeapons);
    countBattle(player, Stand::Attacking, outcome, ours - fleet.ships(), theirs - guard.ships());
    // Writes what is left of the fleet back to the army, and so has to come after the rounds.
    keepSurvivors(player, *army, fleet);
    // A copy, because the point is erased further down while its kind is still needed for the
    // mission counts.
    const WireExplorePoint site = *point;
    if (site.infoType == kExplorationPoint) {
        // The survey office's report has no rounds to replay; the battle is fought for its losses.
        reportExploration(player, site, march, loot, outcome);
    } else {
        // The key goes into the march first, as reportBounty reads it from there to link the mail
        // to the rounds.
        march.reportKey = keepReport(player, text);
        reportBounty(player, site, march, outcome);
    }
    // After anything but a win the point stays where it is and can be attacked again.
    if (outcome != BattleOutcome::Won) return true;
    // A point is taken once; its reward rides home and is credited on landing.
    points.erase(point);
    // Replaces whatever the march carried; nothing is granted to the player at this point.
    march.cargo = loot;
    // Only a warrant's raider counts, once towards the overall goal and once towards the daily
    // one.
    if (site.infoType != kExplorationPoint) {
        countDeed(player, MissionGoal::RaidersBeaten);
        countDeed(player, MissionGoal::RaidersBeatenToday);
    }
    return true;
}

// Registers the requests about maps and points. The fight is not among them: arriveAtPoint is
// called directly, with the march that has arrived.
void addExploration(Features& features) {
    features.keep<PointsState>();
    features.on(CG_GETEXPLOREINFO, pointsOf);
    features.on(CG_GENPOINT, generate);
    features.on(CG_GIVEUPPOINT, giveUp);
    features.on(CG_MAPCOMPOSE, compose);
}

}  // namespace qf::sandbox
