/*
 * Shows how many light ships, heavy ships and fleets there are, and opens the fleet list from its
 * button. The same updateShip serves the first drawing and the redraws registered in addSlot.
 */
#include "script/quillfen/flagship/logic/Base_ShipInfoLogic.h"

#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/flagship/model/BaseOverview.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/signal/Signal_Ship.h"

namespace qf {

void Base_ShipInfoLogic::addSlot() {
    redrawOn(&Base_ShipInfoLogic::updateShip, CG_GET_SOLDIER_LIST, g_signal_Ship_Stock);
}

// Zeros go in first because updateShip leaves the two ship labels alone while shipCounts gives
// nothing.
void Base_ShipInfoLogic::updateView() {
    for (Text* value : view->all_Text_Name()) {
        value->setText("0");
    }
    updateShip();
}

void Base_ShipInfoLogic::onButton_1Click() {
    l_command->createModule(modules::Army, {});
}

/// The ship counts keep what they show until every class is held; the fleets are counted each time.
void Base_ShipInfoLogic::updateShip() {
    if (const auto ships = shipCounts()) {
        view->Text_Name_1->setText(std::to_string(ships->light));
        view->Text_Name_2->setText(std::to_string(ships->heavy));
    }
    // Until the army list is held, the fleets count as 0 and the list is not read.
    const auto fleets = l_profile->army->hasArmyList() ? l_profile->army->getArmyList().size() : 0;
    view->Text_Name_3->setText(std::to_string(fleets));
}

}  // namespace qf
