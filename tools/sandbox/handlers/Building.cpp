#include "tools/sandbox/handlers/Building.h"

#include <fmt/core.h>

#include "script/mvc/instance/model/profile/QueueRecord.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/enum/Enum_Build.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Jobs.h"

namespace qf::sandbox {
namespace {

constexpr int kStanding = toInt(BuildingState::type1);
constexpr int kRising = toInt(BuildingState::type2);
constexpr int kCommandCentre = toInt(BuildingType::Type1);

struct BuildDetails {
    BuildJob type{};
    int indexId{};
    int buildingId{};
    int nowLv{};
    int newLv{};
    WIRE_FIELDS(type, indexId, buildingId, nowLv, newLv)
};

void startRaising(Player& player, QueueSlot& slot, WireBuilding& building, double seconds) {
    building.state = kRising;
    player.push(GC_BUILDINGUPDATE, building);
    startJob(player, slot, seconds,
             BuildDetails{BuildJob::Raise, building.indexId, building.buildingId, building.level,
                          building.level + 1});
}

void completeBuild(Player& player, const BuildDetails& job) {
    WireBuilding* building =
        findBy(player.state<BuildingsState>().buildings, &WireBuilding::indexId, job.indexId);
    if (!building) return;
    building->level = job.newLv;
    building->state = kStanding;
    player.push(GC_BUILDINGUPDATE, *building);
}

/// Puts a building on the first free plot that suits it, if there is one.
void place(const Cfg2Profile& sheets, std::vector<WireBuilding>& buildings, int kind, int level) {
    const auto& plots = sheets.building_Location_Building_Location;
    for (const int plot : plots.sortedIds()) {
        const bool suits = plots.getFoundationType(plot) == sheets.building_Building.getBuildingType(kind);
        if (!suits || findBy(buildings, &WireBuilding::indexId, plot)) continue;
        buildings.push_back(
            {plot, kind, std::min(level, sheets.building_Building.getLevelLimit<int>(kind)), kStanding});
        return;
    }
}

GetBuildingBackMessage buildingList(Player& player) {
    return {player.state<BuildingsState>().buildings};
}

}  // namespace

void BuildingsState::seedNew(Player& player) {
    const auto& kinds = player.sheets.building_Building;
    for (const int kind : kinds.sortedIds()) {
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

    buildings.clear();
    const auto& kinds = player.sheets.building_Building;
    for (const int kind : kinds.sortedIds()) {
        const int count = (kinds.getBuildingLimit<int>(kind) + 1) / 2;
        for (int copy = 0; copy < count; ++copy) {
            place(player.sheets, buildings, kind, kind == kCommandCentre ? kCentreLevel : kOtherLevel - copy);
        }
    }
    if (WireBuilding* mine = findBy(buildings, &WireBuilding::buildingId, toInt(BuildingType::Type2))) {
        startRaising(player, *freeSlot(player, QueueType::Build), *mine, kUpgradeSeconds);
    }
}

bool hasBuilding(Player& player, int requirement) {
    const auto needed = Levelled::fromKey(requirement);
    return requirement <= 0 ||
           std::ranges::any_of(player.state<BuildingsState>().buildings, [&](const WireBuilding& building) {
               return building.buildingId == needed.id && building.level >= needed.level;
           });
}

double buildingEffect(Player& player, int effectId) {
    const auto& levels = player.sheets.building_Building_LvUp;
    double total = 0;
    for (int slot = 1; slot <= BuildingEffectCount; ++slot) {
        const std::string idColumn = fmt::format("Building_Effect_ID{}", slot);
        const std::string valueColumn = fmt::format("Building_Effect_Value{}", slot);
        for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
            const int key = levelKey(building);
            if (levels.numberAt<int>(key, idColumn) == effectId) total += levels.numberAt(key, valueColumn);
        }
    }
    return total;
}

void addBuilding(Features& features) {
    features.keep<BuildingsState>();
    features.on(CG_GETBUILDING, GC_GETBUILDING, buildingList);
    features.onJobDone(QueueType::Build, completeBuild);
}

}  // namespace qf::sandbox
