/*
 * Leads from a job to the screen it belongs to, chosen by the job's type. Types tied to a building
 * search the player's buildings of that kind and open the panel of one that passes a test,
 * research looks up its technology, and marches and daily tasks open a fixed module.
 */
#include "script/quillfen/queue/model/JobOwner.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/QueueRecord.h"

namespace qf {
namespace {

template <class Test>
void openBuilding(BuildingType kind, Test qualifies) {
    const auto buildings = l_profile->building->getBuildingByID(toInt(kind));
    // The first match wins, so with several shipyards of a kind standing, the panel is that of the
    // earliest in the store's order.
    const auto found = std::ranges::find_if(buildings, [&](const auto& each) { return qualifies(*each); });
    if (found != buildings.end()) l_command->createModule(modules::BuildingPanel, **found);
}

bool standing(const BuildingRecord& building) {
    return !building.removed();
}

// Accepts even a removed building, unlike standing, so the platforms and the radar open whenever
// the store has a record of them.
bool inAnyState(const BuildingRecord& /*building*/) {
    return true;
}

// The kind alone may fit several buildings, so indexId picks the one being built. An absent
// buildingId is looked up as 0.
void openBuildingSite(const QueueParam& job) {
    openBuilding(BuildingType{job.buildingId.value_or(0)},
                 [&](const BuildingRecord& building) { return building.indexId == job.indexId; });
}

void openTechnology(const QueueParam& job) {
    if (const auto tech = l_profile->tech->getTechData(job.techId.value_or(0), job.nowLv)) {
        l_command->createModule(modules::TechInfotPanel, *tech);
    }
}

}  // namespace

void openJobOwner(const QueueRecord& job) {
    // There is no default case: a type without a case here opens nothing.
    switch (job.queueType) {
        case QueueType::Build: return openBuildingSite(job.param);
        case QueueType::Science: return openTechnology(job.param);
        case QueueType::Light_Ship: return openBuilding(BuildingType::LightShipyard, standing);
        case QueueType::Heavy_ship: return openBuilding(BuildingType::HeavyShipyard, standing);
        case QueueType::Fuel_production: return openBuilding(BuildingType::FuelPlant, standing);
        case QueueType::Ship_Repair: return openBuilding(BuildingType::RepairDock, standing);
        case QueueType::March:
        case QueueType::Recall: return l_command->createModule(modules::Ship_March);
        case QueueType::Daily_tasks: return l_command->createModule(modules::Task, TaskType::Time);
        case QueueType::Defense_platform: return openBuilding(BuildingType::DefensePlatforms, inAnyState);
        case QueueType::Investigation: return openBuilding(BuildingType::Radar, inAnyState);
    }
}

}  // namespace qf
