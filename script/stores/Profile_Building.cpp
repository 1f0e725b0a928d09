/*
 * Keeps the city's buildings by kind and slot, and works out from them what may be built or raised
 * and what their effects add up to. The full list and single updates both go through
 * updateBuilding, which checks an entry against the sheets, rewrites its record and signals the
 * change; updates before the first list are ignored. The building rules lead from canBuild and
 * canLeveUp through requirementsMet to hasBuilding. Effects are summed for one kind, then for the
 * city, and then shorten construction times.
 */
#include "script/stores/Profile_Building.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/tech/Effects.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/RoleReporter.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {}  // namespace

Profile_Building::Profile_Building() {
    listen(GC_GETBUILDING, &Profile_Building::setBuildingList);
    listen(GC_BUILDINGUPDATE, &Profile_Building::updateBuilding);
}

void Profile_Building::clear() {
    buildings_.clear();
    loaded_ = false;
}

void Profile_Building::askForBuildingList() const {
    if (!loaded_) l_msgSender->sendMessage(CG_GETBUILDING);
}

Records<BuildingRecord> Profile_Building::getBuildingList() const {
    Records<BuildingRecord> all;
    for (const auto& slots : std::views::values(buildings_)) {
        std::ranges::move(slots.all(), std::back_inserter(all));
    }
    return all;
}

Records<BuildingRecord> Profile_Building::getBuildingByID(int buildingId) const {
    return valueOrEmpty(buildings_, buildingId).all();
}

// Gives 0 where none of the kind stands: removed records are still in the table, but at level 0
// they cannot raise the result.
int Profile_Building::getBuildingMaxLeve(int buildingId) const {
    int highest = 0;
    for (const auto& building : getBuildingByID(buildingId)) {
        highest = std::max(highest, building->level);
    }
    return highest;
}

int Profile_Building::getBuildingCount(int buildingId) const {
    return static_cast<int>(std::ranges::count(getBuildingByID(buildingId), false, &BuildingRecord::removed));
}

bool Profile_Building::hasBuilding(int buildingId, int level) const {
    // The state is tested besides the level, or a removed building, at level 0, would meet a
    // demand for level 0.
    const auto qualifies = [level](const BuildingRecord& each) {
        return !each.removed() && each.level >= level;
    };
    return valueOrEmpty(buildings_, buildingId).first(qualifies) != nullptr;
}

bool Profile_Building::hasBuilding(int requirement) const {
    const auto [buildingId, level] = LevelKey::split(requirement);
    return requirement <= 0 || hasBuilding(buildingId, level);
}

// The limit applies only to data of level 0, a building still to be placed. With a Building_Limit
// of 2 and two standing, a third is refused; once one of them is removed, getBuildingCount gives 1
// and there is room again.
bool Profile_Building::canBuild(const BuildingData& data) const {
    if (data.level == 0 && getBuildingCount(data.buildingId) >= data.Building_Limit) return false;
    return requirementsMet(data.update);
}

bool Profile_Building::canLeveUp(const BuildingData& data) const {
    return data.level < data.Level_limit && requirementsMet(data.update);
}

double Profile_Building::getBuildingEffectValue(int buildingId, Effect effect) const {
    double sum = 0;
    for (const auto& building : getBuildingByID(buildingId)) {
        for (const BuildingEffect& each : building->effects) {
            if (each.id == effect) sum += each.value;
        }
    }
    return sum;
}

double Profile_Building::getEffectValue(Effect effect) const {
    double sum = 0;
    for (const int buildingId : std::views::keys(buildings_)) {
        sum += getBuildingEffectValue(buildingId, effect);
    }
    return sum;
}

// The three sources are added up first and reducedTime is applied once to the sum, not once for
// each source.
double Profile_Building::getBuindTime(double time) const {
    return reducedTime(time, getEffectValue(kConstructionTime) +
                                 l_profile->tech->getEffectValue(kConstructionTime) +
                                 l_profile->buff->getEffectValue(toInt(kConstructionTime)));
}

std::optional<BuildingData> Profile_Building::getBuildingData(int buildingId, int level) {
    return readBuildingData(buildingId, level);
}

std::optional<BuildingData> Profile_Building::getBuildingDataIDLV(int levelKeyedId) {
    const auto [buildingId, level] = LevelKey::split(levelKeyedId);
    return readBuildingData(buildingId, level);
}

std::string Profile_Building::getBuildingName(int buildingId) {
    return std::string{l_cfg2profile->building_Building.getBuildingName(buildingId)};
}

void Profile_Building::setBuildingList(const GetBuildingBackMessage& message) {
    buildings_.clear();
    // Set before the loop, since updateBuilding turns every entry away while this is false.
    loaded_ = true;
    for (const WireBuilding& entry : message.buildingList) {
        updateBuilding(entry);
    }
}

void Profile_Building::updateBuilding(const WireBuilding& entry) {
    if (!loaded_ || !fitsTheCity(entry)) return;
    if (entry.buildingId == toInt(BuildingType::CommandCenter)) {
        // The old level has to be read before the record is rewritten below. A level of 0 means
        // that no command center was held, as when a new list has just cleared the table, so going
        // from 0 to 5 reports nothing, while going from 4 to 5 reports 5.
        const int before = getBuildingMaxLeve(entry.buildingId);
        if (before != 0 && entry.level > before) l_profile->reporter->reportLevelUp(entry.level);
    }

    // The whole record is assigned, which puts the level back to 0 and empties the effects. A
    // removed building, whose level is not copied, therefore adds nothing to the effect sums, and
    // no effect of an earlier level lingers.
    const auto record = buildings_[entry.buildingId].obtain(entry.indexId);
    *record = {.indexId = entry.indexId, .buildingId = entry.buildingId, .state = BuildingState{entry.state}};
    if (!record->removed()) record->level = entry.level;
    if (record->level > 0) record->effects = readBuildingEffects(record->buildingId, record->level);
    l_bus->emit(g_siganl_Update_Build_State, record);
}

bool Profile_Building::fitsTheCity(const WireBuilding& entry) {
    const auto& plots = l_cfg2profile->building_Location_Building_Location;
    const auto& kinds = l_cfg2profile->building_Building;
    // Each sheet is judged by itself: where the plot sheet holds nothing, the kind must still be
    // one that its own sheet lists.
    if ((plots.holdsNothing() || plots.hasRow(entry.indexId)) &&
        (kinds.holdsNothing() || kinds.hasRow(entry.buildingId)))
        return true;
    dropped_.drop("a building of kind {} on plot {}, which the sheets do not know", entry.buildingId,
                  entry.indexId);
    return false;
}

// A step that lists no requirements is met.
bool Profile_Building::requirementsMet(const BuildingLevel& step) const {
    return std::ranges::all_of(step.Building_Require,
                               [this](int requirement) { return hasBuilding(requirement); });
}

}  // namespace qf
