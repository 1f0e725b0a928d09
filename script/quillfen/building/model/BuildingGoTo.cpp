/*
 * Both paths create the building panel first, then fetch its logic, and stop quietly if that is
 * null.
 */
#include "script/quillfen/building/model/BuildingGoTo.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/logic/BuildingPanelLogic.h"

namespace qf {

void openBuildingDetails(const BuildingRecord& building) {
    l_command->createModule(modules::BuildingPanel, building);
    if (const auto* panel = l_command->getLogic<BuildingPanelLogic>(modules::BuildingPanel))
        panel->openDetails();
}

void openShipyardList(const BuildingRecord& yard, int shipType, double delay) {
    l_command->createModule(modules::BuildingPanel, yard);
    const auto* panel = l_command->getLogic<BuildingPanelLogic>(modules::BuildingPanel);
    if (!panel) return;
    // The wait runs on the panel's own node and ends with it, which is why a bare pointer can be
    // captured. The lists are looked up only when it fires.
    panel->node().after(delay, [panel, shipType] {
        if (auto* lists = panel->buildingInfo<ShipyardLists>()) lists->showShipList(shipType);
    });
}

}  // namespace qf
