/*
 * Draws one card of the build list and keeps it current. The building handed to updateView is kept
 * as a copy, and draw works from that copy alone, so a signal can redraw the card without a new
 * argument.
 */
#include "script/quillfen/building/logic/BuildInfoItemLogic.h"

#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/logic/BuildingCard.h"
#include "script/quillfen/common/GoldPrice.h"
#include "script/stores/signal/Signal_City.h"
#include "script/stores/signal/Signal_Main.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {

void BuildInfoItemLogic::addSlot() {
    hear(CG_DESTRUCTBUILDING, &BuildInfoItemLogic::onDemolished, &BuildOrder::showRefusal);
    redrawOn(&BuildInfoItemLogic::draw, g_siganl_Update_Build_State, g_signal_City_Resource,
             g_signal_UPDATE_QUEUE);
}

void BuildInfoItemLogic::updateView(const BuildingData& building) {
    building_ = building;
    draw();
}

void BuildInfoItemLogic::onInfobtn_4Click() const {
    l_command->createModule(modules::BuildInfoPanel, building_);
}

void BuildInfoItemLogic::draw() {
    const BuildingData& building = building_;
    // Kept in a member because the gold buttons pass price_ to the order: the amount ordered is
    // the one last written on the card.
    price_ = goldToSkip(stepSeconds(building));
    fillBuildingCard(*view, building, price_);
    view->buildname->setText(building.Building_Name);

    const BuildObstacle obstacle = obstacleTo(building);
    using Shown = BuildInfoItemControl::Action;
    // One obstacle decides the group: None brings the build button, any other value the blocked
    // one.
    view->show(obstacle == BuildObstacle::None ? Shown::Build : Shown::Blocked);
    view->Text_42->setText(obstacleText(obstacle));
}

}  // namespace qf
