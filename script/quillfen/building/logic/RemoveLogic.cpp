/*
 * Shows the warning and the gold price for demolishing a building, and sends the request once the
 * player has confirmed. Both buttons end in demolish and differ in the question asked and in the
 * work mode sent.
 */
#include "script/quillfen/building/logic/RemoveLogic.h"

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/building/model/BuildStep.h"
#include "script/quillfen/common/GoldPrice.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/sheets/SheetText.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void RemoveLogic::updateView(const BuildingData& building) {
    // The price comes from the time of the building's step and is worked out once, so the label,
    // the gold check and the question all use the same figure.
    price_ = goldToSkip(stepSeconds(building));
    view->Text_desc->setText(warning());
    view->Text_price->setText(std::to_string(price_));
}

void RemoveLogic::onButton_RemoveClick() {
    confirm(this, warning(), [this] { demolish(WorkMode::OnQueue); });
}

void RemoveLogic::onButton_NowRemoveClick() {
    // Gold is checked before the question, so a player who is short of it is not asked to confirm.
    if (!l_profile->role->checkGold(static_cast<double>(price_))) return;
    confirm(this, sheetText("QUICK_DESTRUCTBUILDING_ALERT", {price_, argu().Building_Name}),
            [this] { demolish(WorkMode::ForGold); });
}

std::string RemoveLogic::warning() const {
    return sheetText("DESTRUCTBUILDING_ALERT", {argu().Building_Name});
}

void RemoveLogic::demolish(WorkMode mode) {
    // The request carries the slot and the mode, but not the price.
    l_msgSender->sendMessage(CG_DESTRUCTBUILDING, {.indexId = argu().indexId, .destructType = toInt(mode)});
    close();
}

}  // namespace qf
