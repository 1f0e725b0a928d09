/*
 * Shows the open requests and keeps them current by asking the server for the whole list again,
 * never by editing single rows. The list is asked for when the screen requests its data and after
 * each request or withdrawal that succeeds, and each answer goes to fill.
 */
#include "script/quillfen/union/logic/Alliance_ReinforceLogic.h"

#include <algorithm>

#include "platform/widget/ListView.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_ReinforceItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"

namespace qf {

namespace {

/// Only an alliance building that stands lets its owner ask.
bool ownsAllianceBuilding() {
    // A player with no such building gets false, since any_of over an empty range is false;
    // removed buildings do not count.
    const auto buildings = l_profile->building->getBuildingByID(toInt(BuildingType::Type12));
    return std::ranges::any_of(buildings, [](const auto& building) { return !building->removed(); });
}

}  // namespace

void Alliance_ReinforceLogic::setView() {
    view->listView_help->removeAllChildren();
    view->listView_help->setShowScrollBar(true);
}

void Alliance_ReinforceLogic::requestMsg() {
    l_msgSender->sendMessage(CG_REQUEST_REINFORCE_LIST);
}

void Alliance_ReinforceLogic::addSlot() {
    // The hub below asks too.
    hear(CG_REQUEST_REINFORCE_LIST, &Alliance_ReinforceLogic::fill);
    // A refused withdrawal says nothing here; a refused request is the pop-up's to tell.
    hear(CG_CANCEL_REQUEST_REINFORCE, &Alliance_ReinforceLogic::askForList);
    hear(CG_REQUEST_REINFORCE, &Alliance_ReinforceLogic::askForList);
}

void Alliance_ReinforceLogic::fill(const GetRequestReinforceListBackMessage& list) {
    // Emptied first, because an answer may come while rows are already shown, such as one the hub
    // asked for, and its requests would then stand twice.
    view->listView_help->removeAllChildren();
    for (const WireReinforceRequest& request : list.requestList)
        addView<Alliance_ReinforceItemControl>(*view->listView_help, request);
}

void Alliance_ReinforceLogic::askForList(const CommonResultMsgMessage& result) {
    // Only a success changes the list, so a failed request or withdrawal costs no reload.
    if (!result.succeeded()) return;
    l_msgSender->sendMessage(CG_REQUEST_REINFORCE_LIST);
}

void Alliance_ReinforceLogic::onButton_helpAllClick() {
    // Checked before the pop-up opens, so the player learns of the missing building before writing
    // a message.
    if (!ownsAllianceBuilding()) {
        l_QvTipsLabel->alert(l_lang->getClientText("CREATE_UNION_BUILD_ALERT"), SHOWTYPE::DOWN);
        return;
    }
    openChild(modules::Alliance_ReinforceInfo);
}

}  // namespace qf
