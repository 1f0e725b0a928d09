/*
 * Shows the alliance's members grouped by post and carries out what their rows ask for. setView()
 * creates the five groups and keeps weak handles to them, and each answer with members clears and
 * refills those groups. A row's action comes back through onRowAction(), which has the player
 * confirm it before anything is sent. A successful result asks for the members again, so the
 * groups follow the server and not a local guess.
 */
#include "script/quillfen/union/logic/Alliance_MembersLogic.h"

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/union/logic/Alliance_Rank1_ItemLogic.h"
#include "script/quillfen/union/model/Hub.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"

namespace qf {

namespace {

/// The groups' layouts, from the top of the list down.
constexpr std::array kGroupLayouts{"Alliance_Rank5_Item", "Alliance_Rank4_Item", "Alliance_Rank3_Item",
                                   "Alliance_Rank2_Item", "Alliance_Rank1_Item"};
constexpr double kRelayoutDelay = 1.0 / 60;

}  // namespace

void Alliance_MembersLogic::setView() {
    ListView& list = *view->listView_List;
    list.removeAllChildren();
    list.setShowScrollBar(true);
    int job = static_cast<int>(kGroupLayouts.size());
    for (const char* layout : kGroupLayouts) {
        auto& control = addView<Alliance_Rank1_ItemControl>(list, {}, layout);
        control.logic->setActionHandler({this, &Alliance_MembersLogic::onRowAction});
        // The layouts run from the top post down while the slots count up, so groups_ is the
        // reverse of the order on screen. The first pass has job 5 and fills slot 4, and the last
        // has job 1 and fills slot 0.
        groups_[static_cast<std::size_t>(job-- - 1)] = control.logic;
    }
}

void Alliance_MembersLogic::requestMsg() {
    ask(CG_GETLEAGUEMEMBER, &Alliance_MembersLogic::onMembers);
}

void Alliance_MembersLogic::addSlot() {
    // The rows' actions, confirmed here.
    hear(CG_TRANSFERLEAGUE, &Alliance_MembersLogic::onResult);
    hear(CG_MODIFYLEAGUEJOB, &Alliance_MembersLogic::onResult);
    hear(CG_KICKMEMBER, &Alliance_MembersLogic::onResult);
}

Alliance_Rank1_ItemLogic& Alliance_MembersLogic::group(int job) const {
    // Posts count from 1 and slots from 0, so post 5 is found in slot 4. at() throws for a post
    // outside 1 to 5, and the group must still exist when this is called.
    return *groups_.at(static_cast<std::size_t>(job - 1));
}

void Alliance_MembersLogic::onListView_ListClick() {
    // Groups and bars that opened or closed take their new heights.
    after(kRelayoutDelay, [this] { view->listView_List->refreshView(); });
}

void Alliance_MembersLogic::onMembers(const GetLeagueMemberBackMessage& answer) {
    for (const auto& each : groups_) {
        if (each) each->clear();
    }
    for (const WireLeagueMember& member : answer.memberList) {
        // A member whose post fails isPost() gets an empty handle and so no row. Without the test,
        // a post of 0 would turn into a huge index and make at() throw.
        const auto& group = isPost(member.leagueJob)
                                ? groups_.at(static_cast<std::size_t>(member.leagueJob - 1))
                                : Weak<Alliance_Rank1_ItemLogic>{};
        if (group) group->addMember(member);
    }
    after(kRelayoutDelay, [this] { view->listView_List->refreshView(); });
}

void Alliance_MembersLogic::onRowAction(MemberAction action, const WireLeagueMember& member) {
    const Long roleId = member.roleId;
    switch (action) {
        // Posts rise by one, so a member of post 2 is offered post 3. The target is fixed when the
        // question is asked, and a change of post in the meantime doesn't move it.
        case MemberAction::Promote:
            return confirm(this, l_lang->getClientText("MODIFYLEAGUEJOB_ALERT_INFO", member.roleName),
                           [roleId, job = member.leagueJob + 1] {
                               l_msgSender->sendMessage(CG_MODIFYLEAGUEJOB,
                                                        {.targetRoleId = roleId, .targetJob = job});
                           });
        case MemberAction::Transfer:
            return confirm(
                this, l_lang->getClientText("TRANSFERLEAGUE_ALERT_INFO", member.roleName),
                [roleId] { l_msgSender->sendMessage(CG_TRANSFERLEAGUE, {.targetRoleId = roleId}); });
        case MemberAction::Expel:
            return confirm(this, l_lang->getClientText("KICKMEMBER_ALERT_INFO", member.roleName),
                           [this, roleId] {
                               // The answer about peace time comes through a callback, so the
                               // expulsion is sent from expel() and not from here.
                               l_profile->union_->isInPeaceTime(
                                   {this, [this, roleId](bool peace) { expel(roleId, peace); }});
                           });
    }
}

void Alliance_MembersLogic::expel(Long roleId, bool peace) {
    if (!peace) {
        return l_QvTipsLabel->alert(l_lang->getClientText("Alliance_Members_ItemLogic_NO_CAN_SUB_MEMBER"),
                                    SHOWTYPE::DOWN);
    }
    l_msgSender->sendMessage(CG_KICKMEMBER, {.targetRoleId = roleId});
}

void Alliance_MembersLogic::onResult(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", answer.result));
    // Only a success can have changed the groups, so a refusal leaves them as they are and costs
    // no request.
    if (answer.is(LeagueResult::Done)) ask(CG_GETLEAGUEMEMBER, &Alliance_MembersLogic::onMembers);
}

}  // namespace qf
