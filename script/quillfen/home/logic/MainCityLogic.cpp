/*
 * Binds the building records of the store to the slots on the city's map. A full list and a single
 * changed record both end in bindSlot(), which finds the slot by its id and hands it the record.
 * plates() and commandCentre() report on-screen bounds, from which MainCityLayer works out where
 * the city starts.
 */
#include "script/quillfen/home/logic/MainCityLogic.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/network/client2server/City.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

struct FixedSlot {
    int slotId;
    BuildingType kind;
};

/// The command centre and the defense grid, which every city has from its first day.
constexpr std::array kFixedSlots{FixedSlot{1, BuildingType::CommandCenter},
                                 FixedSlot{4, BuildingType::DefensePlatforms}};

// False also when there is no list yet, so a removed record is then bound like any other.
bool isOccupied(int slotId) {
    if (!l_profile->building->hasBuildingList()) return false;
    l_profile->building->askForBuildingList();
    return std::ranges::any_of(l_profile->building->getBuildingList(), [slotId](const auto& record) {
        return record->indexId == slotId && !record->removed();
    });
}

}  // namespace

void MainCityLogic::addSlot() {
    hear(CG_GETBUILDING, &MainCityLogic::updateBuildingList);
    l_framework->addSlot2Signal(this, g_siganl_Update_Build_State, &MainCityLogic::checkCanUpdate);
    l_framework->addSlot2Signal(this, g_siganl_Update_Build_State, &MainCityLogic::updateBuilding);
}

void MainCityLogic::updateView() {
    updateBuildingList();
    // Comes after the binding, so that whatever it starts finds the slots already filled.
    l_guideModel->trigger(GuideCondition::ENTER_CITY);
}

void MainCityLogic::updateBuildingList() {
    l_profile->building->askForBuildingList();
    for (const auto& record : l_profile->building->getBuildingList()) {
        bindSlot(*record);
    }
}

void MainCityLogic::updateBuilding(const Shared<BuildingRecord>& record) {
    bindSlot(*record);
}

// Runs on every building change, whichever building it was, and goes over the fixed slots alone. A
// slot missing from the map is skipped.
void MainCityLogic::checkCanUpdate() {
    for (const auto [slotId, type] : kFixedSlots) {
        const int kind = toInt(type);
        if (BuildingLogic* fixed = slot(slotId)) {
            fixed->showArrowFor(
                Profile_Building::getBuildingData(kind, l_profile->building->getBuildingMaxLeve(kind)));
        }
    }
}

void MainCityLogic::bindSlot(const BuildingRecord& record) {
    // The store keeps a demolished building's record beside that of the one that took its place.
    if (record.removed() && isOccupied(record.indexId)) return;
    if (BuildingLogic* target = slot(record.indexId)) target->setBuildingData(record);
}

std::vector<Rect> MainCityLogic::plates() const {
    std::vector<Rect> plates;
    // Buildings without plate bounds are left out, so positions in the result do not match those
    // of the slots.
    for (const BuildingControl* each : view->all_building()) {
        if (const auto plate = each->logic->plateBounds()) plates.push_back(*plate);
    }
    return plates;
}

Rect MainCityLogic::commandCentre() const {
    for (const BuildingControl* each : view->all_building()) {
        if (const auto heart = each->logic->commandCentreBounds()) return *heart;
    }
    // MainCityLayer::placeAtStart() takes the empty rectangle as a sign that the buildings are not
    // known yet and stops there.
    return {};
}

BuildingLogic* MainCityLogic::slot(int slotId) const {
    for (const BuildingControl* each : view->all_building()) {
        if (each->logic->slotId() == slotId) return each->logic;
    }
    return nullptr;
}

}  // namespace qf
