/*
 * Raises, places and demolishes a player's buildings, either at once for gold or as a timed job in
 * the Build queue. A request is checked against the config sheets and the player's means, then
 * paid for; a timed job marks the building as rising or falling until completeBuild applies the
 * result. Buildings live in BuildingsState, found by plot, and each change of state is pushed as
 * GC_BUILDINGUPDATE. The same records answer what other handlers ask about requirements and summed
 * effects.
 */
#include "tools/sandbox/handlers/Building.h"

#include <fmt/core.h>

#include "script/base/enum/Enum_Build.h"
#include "script/network/client2server/City.h"
#include "script/rules/city/Upgrade.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/tech/Effects.h"
#include "script/stores/QueueRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

constexpr int kStanding = toInt(BuildingState::Idle);
constexpr int kCommandCentre = toInt(BuildingType::CommandCenter);

using BuildResult = LevelUpBuildingBack;

// Kept with the queued job and handed back to completeBuild. The building is named by its plot
// rather than by a pointer, since the vector may move its elements before the job ends.
struct BuildDetails {
    BuildJob type{};
    int indexId{};
    int buildingId{};
    int nowLv{};
    int newLv{};
    WIRE_FIELDS(type, indexId, buildingId, nowLv, newLv)
};

// Charges nothing and checks nothing: callers do both first. The level stays as it was until the
// job is done, so effects and requirements still see the old one meanwhile.
void startRaising(Player& player, QueueSlot& slot, WireBuilding& building, double seconds) {
    building.state = toInt(BuildingState::Rising);
    player.push(GC_BUILDINGUPDATE, building);
    startJob(player, slot, seconds,
             BuildDetails{BuildJob::Raise, building.indexId, building.buildingId, building.level,
                          building.level + 1});
}

// Null for an empty plot. The pointer holds only until a building is added or removed.
WireBuilding* buildingOn(Player& player, int plot) {
    return findBy(player.state<BuildingsState>().buildings, &WireBuilding::indexId, plot);
}

bool suits(const Cfg2Profile& sheets, int plot, int kind) {
    const auto& plots = sheets.building_Location_Building_Location;
    // The hasRow test comes first because the plot number may come straight from a request.
    return plots.hasRow(plot) &&
           plots.getFoundationType(plot) == sheets.building_Building.getBuildingType(kind);
}

// A building at level 3 gives the row of level 4, and one yet to be placed, at level 0, gives the
// row of level 1.
Long nextLevelKey(const WireBuilding& building) {
    return LevelKey{building.buildingId, building.level + 1}.key();
}

/// Demolishing takes as long as the next level would.
double workSeconds(Player& player, const WireBuilding& building) {
    return reducedTime(player.sheets.building_Building_LvUp.getNeedTime(nextLevelKey(building)),
                       effectValue(player, kConstructionTime));
}

Goods costOfNextLevel(const Cfg2Profile& sheets, const WireBuilding& building) {
    const auto need = [&](std::string_view column) {
        return sheets.building_Building_LvUp.numberAt<Long>(nextLevelKey(building), column);
    };
    return {need("Need_resourceA"), need("Need_resourceB"), need("Need_resourceC"), need("Need_resourceD")};
}

void reachLevel(Player& player, WireBuilding& building, int level) {
    building.level = level;
    building.state = kStanding;
    player.push(GC_BUILDINGUPDATE, building);
}

// Takes the building by value on purpose: callers pass an element of the very vector that is
// erased from, and its plot and kind are still needed during and after the erase.
void clearPlot(Player& player, WireBuilding building) {
    std::erase_if(player.state<BuildingsState>().buildings,
                  [&](const WireBuilding& each) { return each.indexId == building.indexId; });
    player.push(GC_BUILDINGUPDATE, {building.indexId, building.buildingId, 0, toInt(BuildingState::Removed)});
}

void completeBuild(Player& player, const BuildDetails& job) {
    WireBuilding* building = buildingOn(player, job.indexId);
    // A job whose plot is empty by now is dropped without a message.
    if (!building) return;
    if (job.type == BuildJob::Demolish) return clearPlot(player, *building);
    reachLevel(player, *building, job.newLv);
    countDeed(player, MissionGoal::ConstructionsToday);
}

bool requirementsMet(Player& player, const WireBuilding& building) {
    for (int slot = 1; slot <= BuildingRequireCount; ++slot) {
        const std::string column = fmt::format("Building_Require{}", slot);
        // A slot that holds 0 counts as met, so a row may use fewer slots than there are columns.
        if (!hasBuilding(
                player, player.sheets.building_Building_LvUp.numberAt<int>(nextLevelKey(building), column))) {
            return false;
        }
    }
    return true;
}

/// `building` is at level 0 when it is yet to be placed.
UpgradeAsk askOf(Player& player, const WireBuilding& building) {
    const auto& kinds = player.sheets.building_Building;
    const int kind = building.buildingId;
    return {.level = building.level,
            .levelLimit = kinds.getLevelLimit<int>(kind),
            .ofKind = static_cast<int>(std::ranges::count(player.state<BuildingsState>().buildings, kind,
                                                          &WireBuilding::buildingId)),
            .kindLimit = kinds.getBuildingLimit<int>(kind),
            .requirementsMet = requirementsMet(player, building)};
}

// Serves both upgrades and new buildings: an empty plot is treated as a building at level 0 of the
// requested kind. Nothing is stored or changed until the payment has gone through.
BuildResult levelUp(Player& player, const LevelUpBuildingMessage& request) {
    WireBuilding* standing = buildingOn(player, request.indexId);
    // A copy, so its level stays the old one while the stored record changes.
    const WireBuilding building =
        standing ? *standing : WireBuilding{request.indexId, request.buildingId, 0, kStanding};
    // On an occupied plot the requested kind must be the one that stands there; on an empty plot
    // the first test can't fail and suits decides.
    if (building.buildingId != request.buildingId ||
        !suits(player.sheets, building.indexId, building.buildingId))
        return BuildResult::WrongPlot;
    if (building.state != kStanding) return BuildResult::UnderWay;

    const double seconds = workSeconds(player, building);
    const WorkMode mode{request.levelUpType};
    const Long gold = goldToSkip(seconds, kCardGoldPerSecond);
    const Goods cost = costOfNextLevel(player.sheets, building);
    // May be null. That is no obstacle when paying gold, which needs no queue; the timed path
    // below relies on unaffordedUpgrade to have refused when queueFree is false.
    QueueSlot* slot = freeSlot(player, QueueType::Build);
    if (const auto refusal = unaffordedUpgrade(
            askOf(player, building),
            {.atOnce = mode == WorkMode::ForGold,
             .queueFree = slot != nullptr,
             .held = basicResources(player.state<Wallet>()),
             .need = mode == WorkMode::ForGold ? std::array<double, 4>{} : basicResources(cost),
             .gold = static_cast<double>(player.state<Wallet>().gold),
             .price = static_cast<double>(gold)}))
        return *refusal;

    // Called only after payment, so a refused request leaves no record on an empty plot.
    const auto placed = [&]() -> WireBuilding& {
        return standing ? *standing : player.state<BuildingsState>().buildings.emplace_back(building);
    };
    if (mode == WorkMode::ForGold) {
        if (!pay(player, {.gold = gold})) return BuildResult::NoGold;
        reachLevel(player, placed(), building.level + 1);
        return BuildResult::Accepted;
    }
    if (!pay(player, cost)) return BuildResult::ResourcesShort;
    startRaising(player, *slot, placed(), seconds);
    return BuildResult::Accepted;
}

BuildResult demolish(Player& player, const DestructBuildingMessage& request) {
    WireBuilding* building = buildingOn(player, request.indexId);
    if (!building) return BuildResult::NoBuilding;
    // Only kinds whose BuildingRemove is exactly 1 can be torn down.
    if (player.sheets.building_Building.getBuildingRemove<int>(building->buildingId) != 1) {
        return BuildResult::Permanent;
    }
    if (building->state != kStanding) return BuildResult::UnderWay;

    const double seconds = workSeconds(player, *building);
    // Any destructType other than ForGold takes the timed path. The gold path ends before a queue
    // slot is looked for, so it works while the queue is full.
    if (WorkMode{request.destructType} == WorkMode::ForGold) {
        if (!pay(player, {.gold = goldToSkip(seconds)})) return BuildResult::NoGold;
        clearPlot(player, *building);
        return BuildResult::Accepted;
    }

    QueueSlot* slot = freeSlot(player, QueueType::Build);
    // Checked before the state changes, so a refusal leaves the building standing as it was.
    if (!slot) return BuildResult::QueueBusy;
    building->state = toInt(BuildingState::Falling);
    player.push(GC_BUILDINGUPDATE, *building);
    // The new level of 0 is only a record: completeBuild goes by the job type and removes the
    // building.
    startJob(player, *slot, seconds,
             BuildDetails{BuildJob::Demolish, building->indexId, building->buildingId, building->level, 0});
    return BuildResult::Accepted;
}

LevelUpBuildingBackMessage answerLevelUp(Player& player, const LevelUpBuildingMessage& request) {
    return {toInt(levelUp(player, request))};
}

DestructBuildingBackMessage answerDemolish(Player& player, const DestructBuildingMessage& request) {
    return {toInt(demolish(player, request))};
}

/// Puts a building on the first free plot that suits it, if there is one.
void place(const Cfg2Profile& sheets, std::vector<WireBuilding>& buildings, int kind, int level) {
    for (const int plot : sheets.building_Location_Building_Location.sortedIds()) {
        if (!suits(sheets, plot, kind) || findBy(buildings, &WireBuilding::indexId, plot)) continue;
        buildings.push_back(
            {plot, kind, std::min(level, sheets.building_Building.getLevelLimit<int>(kind)), kStanding});
        return;
    }
}

GetBuildingBackMessage buildingList(Player& player) {
    return {player.state<BuildingsState>().buildings};
}

/// The effect summed over the levels of the buildings that `counts`.
double effectOfBuildings(Player& player, Effect effect, const auto& counts) {
    const auto& levels = player.sheets.building_Building_LvUp;
    double total = 0;
    for (int slot = 1; slot <= BuildingEffectCount; ++slot) {
        const std::string idColumn = fmt::format("Building_Effect_ID{}", slot);
        const std::string valueColumn = fmt::format("Building_Effect_Value{}", slot);
        for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
            const Long key = levelKey(building);
            if (counts(building) && levels.numberAt<int>(key, idColumn) == toInt(effect))
                total += levels.numberAt(key, valueColumn);
        }
    }
    return total;
}

}  // namespace

void BuildingsState::seedNew(Player& player) {
    const auto& kinds = player.sheets.building_Building;
    for (const int kind : kinds.sortedIds()) {
        // Kinds with an initial level of 0 are left for the player to build.
        if (const int level = kinds.getBuildingInitLv<int>(kind); level > 0) {
            place(player.sheets, buildings, kind, level);
        }
    }
}

/// Every kind, half as many as a city may hold, with plots to spare and one upgrade under way.
void BuildingsState::seedVeteran(Player& player) {
    constexpr int kCentreLevel = 11;
    constexpr int kOtherLevel = 10;
    constexpr double kUpgradeSeconds = 45 * 60;
    constexpr double kShareDone = 0.55;

    buildings.clear();
    const auto& kinds = player.sheets.building_Building;
    for (const int kind : kinds.sortedIds()) {
        // Rounds up, so a limit of 5 gives three copies, at levels 10, 9 and 8 before capping, and
        // a limit of 1 still gives one.
        const int count = (kinds.getBuildingLimit<int>(kind) + 1) / 2;
        for (int copy = 0; copy < count; ++copy) {
            place(player.sheets, buildings, kind, kind == kCommandCentre ? kCentreLevel : kOtherLevel - copy);
        }
    }
    if (WireBuilding* mine = findBy(buildings, &WireBuilding::buildingId, toInt(BuildingType::Mine1))) {
        // Needs a free Build slot at the time of seeding.
        QueueSlot& slot = *freeSlot(player, QueueType::Build);
        startRaising(player, slot, *mine, kUpgradeSeconds);
        // The share is 0.55 of 2700 seconds, which is 1485 seconds of work.
        backdateJob(player, slot, kShareDone);
    }
}

// One building must have both the kind and the level; levels of several aren't added up. A
// requirement of 12003 needs kind 12 at level 3 or higher, and 0 or less is met without looking.
bool hasBuilding(Player& player, int requirement) {
    const auto needed = LevelKey::split(requirement);
    return requirement <= 0 ||
           std::ranges::any_of(player.state<BuildingsState>().buildings, [&](const WireBuilding& building) {
               return building.buildingId == needed.id && building.level >= needed.level;
           });
}

double buildingEffect(Player& player, Effect effect) {
    return effectOfBuildings(player, effect, [](const WireBuilding&) { return true; });
}

double buildingEffect(Player& player, BuildingType type, Effect effect) {
    return effectOfBuildings(
        player, effect, [type](const WireBuilding& building) { return building.buildingId == toInt(type); });
}

void addBuilding(Features& features) {
    features.keep<BuildingsState>();
    features.on(CG_GETBUILDING, buildingList);
    features.on(CG_LEVELUPBUILDING, answerLevelUp);
    features.on(CG_DESTRUCTBUILDING, answerDemolish);
    // Raising and demolishing share this queue, so completeBuild tells them apart by the job type.
    features.onJobDone(QueueType::Build, completeBuild);
}

}  // namespace qf::sandbox
