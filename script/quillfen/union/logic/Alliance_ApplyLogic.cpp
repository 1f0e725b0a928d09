/*
 * Lists the requests to join the alliance and flips it between open joining and joining by
 * approval. Each answer to CG_GETJOINROLES rebuilds the rows, and a row's approve button calls
 * back to the panel, which asks the player before it sends anything. The join type is not kept
 * here: it is read from the union store whenever it is shown or flipped.
 */
#include "script/quillfen/union/logic/Alliance_ApplyLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/union/logic/Alliance_Apply_ItemLogic.h"
#include "script/quillfen/union/model/Hub.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"

namespace qf {

namespace {

JoinType joinType() {
    return JoinType{l_profile->union_->getUnionInfo().joinType};
}

}  // namespace

void Alliance_ApplyLogic::requestMsg() {
    ask(CG_GETJOINROLES, &Alliance_ApplyLogic::updateList);
}

void Alliance_ApplyLogic::addSlot() {
    // Whatever its code, an approval's answer has the requests asked for again.
    hear(CG_APPROVEJOIN, &Alliance_ApplyLogic::onApproveResult);
}

void Alliance_ApplyLogic::showJoinWay() {
    view->Text_3->setText(l_lang->getClientText(
        joinType() == JoinType::Open ? "Alliance_ApplyLogic_JOIN_WAY_1" : "Alliance_ApplyLogic_JOIN_WAY_2"));
}

// Asks for the opposite of the stored type: Open asks for ByApproval, anything else asks for Open.
// The label stays as it is until the answer comes.
void Alliance_ApplyLogic::onImage_17Click() {
    ask(CG_MODIFYJOINTYPE,
        {.joinType = toInt(joinType() == JoinType::Open ? JoinType::ByApproval : JoinType::Open)},
        &Alliance_ApplyLogic::onMessageResult);
}

void Alliance_ApplyLogic::updateList(const GetJoinRolesBackMessage& roles) {
    view->listView_List->removeAllChildren();
    for (const WireJoinRole& role : roles.joinList)
        addView<Alliance_Apply_ItemControl>(
            *view->listView_List, {.role = role, .onApprove = {this, &Alliance_ApplyLogic::askToApprove}});
}

void Alliance_ApplyLogic::askToApprove(const WireJoinRole& role) {
    // Only the id is captured, by value, because role refers into a row that may be gone by the
    // time the player answers.
    confirm(this, l_lang->getClientText("APPROVEJOIN_ALERT_INFO", role.roleName),
            [roleId = role.roleId] { l_msgSender->sendMessage(CG_APPROVEJOIN, {.targetRoleId = roleId}); });
}

void Alliance_ApplyLogic::onMessageResult(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", answer.result));
    // The label is drawn from the store again, not from the type that was asked for; a refusal
    // leaves it alone.
    if (answer.is(LeagueResult::Done)) showJoinWay();
}

void Alliance_ApplyLogic::onApproveResult(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", answer.result));
    ask(CG_GETJOINROLES, &Alliance_ApplyLogic::updateList);
}

}  // namespace qf
