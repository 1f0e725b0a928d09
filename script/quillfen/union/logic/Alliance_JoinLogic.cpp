/*
 * Lists alliances to apply to and reacts to the server's answers about applications. The first
 * page, asked for on opening, and a search by name both end in showList(), which rebuilds the
 * rows. The rows send the join and withdrawal messages themselves, while the answers are heard
 * here. A successful join closes the old screens and opens the alliance hub.
 */
#include "script/quillfen/union/logic/Alliance_JoinLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/League.h"
#include "script/network/client2server/Queue.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_Join_ItemLogic.h"
#include "script/quillfen/union/logic/Alliance_NothingLogic.h"
#include "script/quillfen/union/model/Hub.h"

namespace qf {

namespace {

void toastLeagueResult(const std::string& code) {
    l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", code), SHOWTYPE::DOWN);
}

}  // namespace

void Alliance_JoinLogic::setView() {
    view->listView_List->setShowScrollBar(true);
}

void Alliance_JoinLogic::requestMsg() {
    ask(CG_GETLEAGUELIST, {.pageNo = 1}, &Alliance_JoinLogic::showList);
}

void Alliance_JoinLogic::addSlot() {
    hear(CG_JOINLEAGUE, &Alliance_JoinLogic::onResult, &Alliance_JoinLogic::onRefused);
    // A withdrawn application says so in the failure's style, whatever the code.
    hear(CG_CANCELJOINLEAGUE, [](const CommonResultMsgMessage& answer) { toastLeagueResult(answer.result); });
}

void Alliance_JoinLogic::onButton_zyorshClick() {
    const std::string& name = view->TextField_1->text();
    // An empty field sends nothing, and its own placeholder serves as the hint.
    if (name.empty()) return l_QvTipsLabel->alert(view->TextField_1->placeholder(), SHOWTYPE::DOWN);
    ask(CG_GETLEAGUEBYNAME, {.name = name}, &Alliance_JoinLogic::onFound);
}

void Alliance_JoinLogic::onFound(const GetLeagueListBackMessage& list) {
    // A search without a match returns before showList(), which would clear the list, so the rows
    // shown until then stay.
    if (list.leagueList.empty())
        return l_QvTipsLabel->alert(l_lang->getClientText("CG_GETLEAGUEBYNAME_NONE"), SHOWTYPE::DOWN);
    showList(list);
}

void Alliance_JoinLogic::showList(const GetLeagueListBackMessage& list) {
    // Without this, the results of a search would be added below the rows of the first page.
    view->listView_List->removeAllChildren();
    fillStaggered(*view->listView_List, list.leagueList, {this, &Alliance_JoinLogic::addRow});
}

void Alliance_JoinLogic::addRow(const WireLeague& league) {
    addView<Alliance_Join_ItemControl>(*view->listView_List, league);
}

void Alliance_JoinLogic::onResult() {
    l_msgSender->sendMessage(CG_QUEUELISTCOUNT_TO_CLIENT);
    l_msgSender->sendMessage(CG_GETTECHINFO);
    // The closing calls run before the hub is created, so they can only meet screens that were
    // there already.
    closeAll();
    closeNoAllianceScreen();
    l_command->createModule(modules::Alliance_Menu);
    l_QvTipsLabel->alert(l_lang->getClientText("CG_JOINLEAGUE_AGREE"), SHOWTYPE::UP);
}

void Alliance_JoinLogic::onRefused(const Refusal& refusal) {
    toastRefusal("LEAGUE_RESULT_", refusal);
}

}  // namespace qf
