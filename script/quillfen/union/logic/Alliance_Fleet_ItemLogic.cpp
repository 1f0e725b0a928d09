/*
 * Draws one alliance fleet and offers a single action for it: send when the row isn't stationed,
 * call back when it is. Both actions send their message first and then call the host's done.
 */
#include "script/quillfen/union/logic/Alliance_Fleet_ItemLogic.h"

#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/army/model/FleetText.h"
#include "script/quillfen/world/model/Expedition.h"

namespace qf {

void Alliance_Fleet_ItemLogic::updateView(const AllianceFleetRow& row) {
    row_ = row;
    view->Node_fleet->setVisible(true);
    view->Node_empty->setVisible(false);
    view->Text_Name->setText(row.army ? fleetName(row.army->name) : std::string{});
    view->Text_ZDL->setText(
        row.army && row.army->Combat_Power > 0 ? StringUtil::format(row.army->Combat_Power) : std::string{});
    view->Button_PZ->setVisible(!row.stationed);
    view->Button_fanhui->setVisible(row.stationed);
}

void Alliance_Fleet_ItemLogic::onButton_PZClick() {
    // Checked again at the tap, because the fleet may have stopped being free since the row was
    // drawn.
    if (!row_.army || row_.army->flag != ArmyStateType::Free) return;
    const int monsterType = row_.star.atype.value_or(toInt(row_.star.monstertype));
    sendFleet(row_.star.asker, row_.army->id, row_.star.starId, monsterType);
    // Stays last: done makes the host go back, and this row may not outlive that.
    row_.done();
}

void Alliance_Fleet_ItemLogic::onButton_fanhuiClick() {
    if (!row_.army) return;
    l_msgSender->sendMessage(CG_CALLBACKARMY, {.armyId = row_.army->id, .starId = row_.star.starId});
    row_.done();
}

}  // namespace qf
