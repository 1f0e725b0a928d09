/*
 * Joins the two parts of the details panel, the card on top and the list of needs.
 */
#include "script/quillfen/building/logic/BuildInfoPanelLogic.h"

#include "script/framework/Framework.h"
#include "script/quillfen/building/logic/BuildInfoLogic.h"
#include "script/quillfen/building/logic/BuildingItemLogic.h"
#include "script/quillfen/building/logic/BuildingTitle.h"

namespace qf {

void BuildInfoPanelLogic::setView() {
    // The card is handed its building once, on opening; from then on it follows the store through
    // its own signals.
    view->buildingItem->logic->updateView(argu());
    l_framework->setPanelSize(*view);
}

void BuildInfoPanelLogic::updateView(const BuildingData& building) {
    showBuildingTitle(*view->title, *view->level, building);
    view->buildInfo->logic->updateView(building);
}

}  // namespace qf
