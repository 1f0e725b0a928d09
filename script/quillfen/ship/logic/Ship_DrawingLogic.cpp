/*
 * Lists the player's designs of one ship class and redraws the list when the class or the stored
 * designs change. Choosing a class sets shipType_ and then runs updateTemplate, which the design
 * messages trigger as well, so shipType_ alone decides which class a redraw shows.
 */
#include "script/quillfen/ship/logic/Ship_DrawingLogic.h"

#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Ship.h"
#include "script/quillfen/ship/logic/ShipDrawing_ItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/ShipClasses.h"
#include "script/stores/signal/Signal_Ship.h"

namespace qf {
void Ship_DrawingLogic::setView() {
    // Must follow the order of kOwnShipTypes, since showShipType selects a tab by the class's
    // position in that list.
    tabs_.bind({view->Button_4, view->Button_3, view->Button_2, view->Button_1});
}

void Ship_DrawingLogic::addSlot() {
    redrawOn(&Ship_DrawingLogic::updateTemplate, CG_GET_TEMPLATE_LIST, g_signal_Ship_Design);
}

void Ship_DrawingLogic::onInfoListClick() {
    // A row that folds or unfolds changes its height.
    after(kFillInterval, [this] { view->infoList->refreshView(); });
}

void Ship_DrawingLogic::showShipType(ShipType shipType) {
    tabs_.select(static_cast<int>(std::ranges::find(kOwnShipTypes, shipType) - kOwnShipTypes.begin()));
    shipType_ = shipType;
    updateTemplate();
}

void Ship_DrawingLogic::updateTemplate() {
    view->infoList->removeAllChildren();
    std::vector<OfficeRow> rows;
    l_profile->ship->askForTemplateList(shipType_);
    for (const auto& design : l_profile->ship->getTemplateList(shipType_)) {
        rows.push_back({design, shipType_});
    }
    // The null design marks the row for a new one; it is added after the loop, so a class without
    // designs still gets this row.
    rows.push_back({nullptr, shipType_});
    fillStaggered(*view->infoList, std::move(rows), {this, [this](const OfficeRow& row) {
                                                         addHostedView<ShipDrawing_ItemControl>(
                                                             *view->infoList, moduleName(), row);
                                                     }});
}

}  // namespace qf
