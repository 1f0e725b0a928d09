/*
 * Picks a building by level or by order, or an open slot, from the building store and the sheets.
 * The three building pickers share standingBuildings, which drops removed records; the slot search
 * goes through the full building list itself.
 */
#include "script/quillfen/task/model/GuidePlaces.h"

#include <algorithm>
#include <set>

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"

namespace qf {
namespace {

constexpr int kLevelCeiling = 99;

std::vector<Shared<BuildingRecord>> standingBuildings(int buildingId) {
    std::vector<Shared<BuildingRecord>> standing;
    for (const auto& building : l_profile->building->getBuildingByID(buildingId)) {
        if (!building->removed()) standing.push_back(building);
    }
    return standing;
}

}  // namespace

Shared<BuildingRecord> highestLevelBuilding(int buildingId) {
    Shared<BuildingRecord> best;
    for (const auto& building : standingBuildings(buildingId)) {
        // Levels 0, 3, 7, 7 yield the first 7: 0 is passed over, and the strict comparison keeps
        // the earlier of equals.
        if (building->level > 0 && (!best || building->level > best->level)) best = building;
    }
    return best;
}

Shared<BuildingRecord> lowestLevelBuilding(int buildingId) {
    Shared<BuildingRecord> best;
    for (const auto& building : standingBuildings(buildingId)) {
        // Levels 99, 4, 4 yield the first 4, while a lone building at 99 yields null.
        if (building->level < kLevelCeiling && (!best || building->level < best->level)) best = building;
    }
    return best;
}

Shared<BuildingRecord> firstBuilding(int buildingId) {
    const auto standing = standingBuildings(buildingId);
    return standing.empty() ? nullptr : standing.front();
}

std::optional<int> freeSlotFor(int buildingId) {
    // Slots are gathered from buildings of every id, because one held by a different building is
    // just as occupied.
    std::set<int> taken;
    l_profile->building->askForBuildingList();
    for (const auto& building : l_profile->building->getBuildingList()) {
        if (!building->removed()) taken.insert(building->indexId);
    }
    const int foundation = l_cfg2profile->building_Building.getBuildingType<int>(buildingId);
    const auto& slots = l_cfg2profile->building_Location_Building_Location;
    for (const int slot : slots.sortedIds()) {
        if (!taken.contains(slot) && slots.getFoundationType<int>(slot) == foundation) return slot;
    }
    return std::nullopt;
}

}  // namespace qf
