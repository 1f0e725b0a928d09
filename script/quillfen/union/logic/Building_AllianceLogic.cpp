/*
 * Keeps the list of reinforcing fleets in step with the server. Each answer to the list request
 * rebuilds all the rows, and the rows call back into askToSendBack and askForList. No row is ever
 * taken out singly: a change shows only once a new list has come.
 */
#include "script/quillfen/union/logic/Building_AllianceLogic.h"

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/union/logic/BBuild_ItemLogic.h"

namespace qf {

namespace {

constexpr double kNoticeDrop = 15;

}  // namespace

void Building_AllianceLogic::setView() {
    view->infoList->removeAllChildren();
}

void Building_AllianceLogic::requestMsg() {
    askForList();
}

void Building_AllianceLogic::addSlot() {
    // Sent home or not, the server's list says what stays.
    hear(CG_RETURN_REINFORCE, &Building_AllianceLogic::onReturned, &Building_AllianceLogic::onReturnRefused);
}

void Building_AllianceLogic::updateView(const BuildingData& /*building*/) {
    const ListView& list = *view->infoList;
    // Places the picture from the list's upper edge: a list at y 100 with height 400 and a picture
    // 60 high give 100 + 400 - 15 - 60 = 425.
    view->Image_2->setY(list.position().y + list.size().height - kNoticeDrop - view->Image_2->size().height);
    selectTab();
}

void Building_AllianceLogic::selectTab() {
    // The tab stays lit and takes no further taps, so running this again changes nothing.
    view->Button_1->setHighlighted(true);
    view->Button_1->setTouchable(false);
}

void Building_AllianceLogic::fill(const GetReinforceListBackMessage& list) {
    view->infoList->removeAllChildren();
    view->Image_2->setVisible(list.reinforceList.empty());
    for (const WireReinforce& fleet : list.reinforceList) {
        // The row gets its own copy of the fleet, since the message is only borrowed for this
        // call.
        addView<BBuild_ItemControl>(*view->infoList,
                                    {.fleet = fleet,
                                     .sendBack = {this, &Building_AllianceLogic::askToSendBack},
                                     .ended = {this, &Building_AllianceLogic::askForList}});
    }
}

void Building_AllianceLogic::askToSendBack(Long id) {
    // The question holds the fleet's id, so a row rebuilt meanwhile loses nothing.
    confirm(this, l_lang->getClientText("CG_RETURN_REINFORCE_ALERT_INFO"),
            [id] { l_msgSender->sendMessage(CG_RETURN_REINFORCE, {.id = id}); });
}

// The old rows stay in place until the answer arrives; fill clears them then.
void Building_AllianceLogic::askForList() {
    ask(CG_REINFORCE_LIST, &Building_AllianceLogic::fill);
}

}  // namespace qf
