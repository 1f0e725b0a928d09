/*
 * Shows one of four friend lists at a time and keeps it in step with the store. Choosing a tab or
 * hearing a change of the shown list leads to fill, which stops a fill still under way, takes the
 * old rows as spares and adds the records again one by one. Rows hold two callbacks into this
 * class, one to answer a request and one to lay the list out again. The count of open requests is
 * asked for separately and shown as a badge.
 */
#include "script/quillfen/friends/logic/Friends_ListLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/Badge.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Friend.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/friends/logic/Friends_ItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Friend.h"

namespace qf {
namespace {

// One frame at 60 frames a second.
constexpr double kRelayoutDelay = 1.0 / 60;

Friends_ListControl::Footer footerOf(FriendType list) {
    using Footer = Friends_ListControl::Footer;
    switch (list) {
        case FriendType::Friend: return Footer::Friends;
        case FriendType::Enemy: return Footer::Enemies;
        case FriendType::Black: return Footer::Blocked;
        case FriendType::Apply: return Footer::Requests;
    }
    return Footer::None;
}

}  // namespace

void Friends_ListLogic::setView() {
    // Both callbacks must be set before the first fill, since addRow copies them into each row.
    answerRow_ = {this, &Friends_ListLogic::answerRequest};
    relayoutRow_ = {this, &Friends_ListLogic::relayoutSoon};
    tabs_.bind({view->button_resource, view->button_queue, view->button_ship, view->button_other});
    view->Image_8->setVisible(false);
    view->show(Friends_ListControl::Footer::None);
    view->listView_bag->setShowScrollBar(true);
}

void Friends_ListLogic::requestMsg() {
    askApplyCount();
}

void Friends_ListLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Friend_List, &Friends_ListLogic::onListChanged);
    l_framework->addSlot2Signal(
        this, g_signal_Friend_Update,
        [this](const Shared<UpdateFriendMessage>& change) { onListChanged(FriendType{change->friType}); });
}

void Friends_ListLogic::updateView() {
    choose(FriendType::Friend);
}

void Friends_ListLogic::onButton_otherClick() {
    // This tab also sends for the requests on each tap, before showing what the store already
    // holds.
    l_msgSender->sendMessage(CG_GETFRIENDLIST, {.friType = toInt(FriendType::Apply)});
    choose(FriendType::Apply);
}

void Friends_ListLogic::choose(FriendType list) {
    // Types count from 1 and tabs from 0: a type of value 3 selects tab 2.
    tabs_.select(toInt(list) - 1);
    view->show(footerOf(list));
    // Set before fill, which reads it to pick the records and the hint.
    friendType_ = list;
    fill();
}

void Friends_ListLogic::fill() {
    ListView& list = *view->listView_bag;
    // The earlier fill has to stop before its rows are taken, or it would go on adding its own
    // records among the new ones.
    stopFilling(list);
    spares_.takeAll(list);
    pattern_.reset();
    l_profile->friend_->askForList(friendType_);
    const auto records = l_profile->friend_->getFriendList(friendType_);
    showHint(records.empty());
    if (records.empty()) return;
    fillStaggered(list, records, {this, &Friends_ListLogic::addRow});
}

/// The requests' footer says what the list holds; the other lists say so over an empty list.
void Friends_ListLogic::showHint(bool empty) {
    const auto hints = view->all_tishi();
    // Hint 0 belongs to type 1, hint 1 to type 2 and so on; at most one is visible, and none while
    // the list has rows.
    for (std::size_t index = 0; index < hints.size(); ++index)
        hints[index]->setVisible(empty && toInt(friendType_) == static_cast<int>(index) + 1);
}

void Friends_ListLogic::addRow(const Shared<FriendRecord>& record) {
    const FriendRowArgs fill{
        .record = record, .list = friendType_, .answer = answerRow_, .relayout = relayoutRow_};
    ListView& list = *view->listView_bag;
    // A row comes from the cheapest source at hand: a spare, then a copy of the pattern, and only
    // then a newly built view, which becomes the pattern for the rows after it.
    if (spares_.addTo<Friends_ItemControl>(list, fill)) return;
    if (pattern_) {
        adoptView<Friends_ItemControl>(list.addChild(pattern_->clone()), fill);
        return;
    }
    auto first = makeView<Friends_ItemControl>(fill);
    // Cloned before the next line moves the node into the list.
    pattern_ = first.node->clone();
    list.addChild(std::move(first.node));
}

void Friends_ListLogic::onListChanged(FriendType list) {
    // Changes to a hidden list need no work, as choosing its tab reads the store afresh.
    if (list == friendType_) fill();
}

void Friends_ListLogic::askApplyCount() {
    ask(CG_GETAPPLYNUM, &Friends_ListLogic::onApplyCount);
}

void Friends_ListLogic::onApplyCount(const GetApplyNumBackMessage& answer) {
    showBadge(*view->Image_8, *view->Text_2, answer.num);
}

void Friends_ListLogic::answerRequest(Long roleId, bool accept) {
    if (accept) {
        ask(CG_PASSFRIENDAPPLY, {.tarRoleId = roleId}, &Friends_ListLogic::onAnswered,
            &Friends_ListLogic::onAnswerRefused);
    } else {
        ask(CG_REFUSEFRIENDAPPLY, {.tarRoleId = roleId}, &Friends_ListLogic::onAnswered,
            &Friends_ListLogic::onAnswerRefused);
    }
}

void Friends_ListLogic::onAnswered(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alert(l_lang->getResultText("CG_ADDFRIEND_", answer.result), SHOWTYPE::HIDEN);
    // Only the badge is renewed here; the rows are filled again when a change of the list is
    // signalled.
    askApplyCount();
}

void Friends_ListLogic::onAnswerRefused(const Refusal& refusal) {
    // A lost link is no answer to the request, so it gives neither a message nor a new count.
    if (refusal.linkLost()) return;
    l_QvTipsLabel->alert(l_lang->getResultText("CG_ADDFRIEND_", refusal.result), SHOWTYPE::HIDEN);
    askApplyCount();
}

void Friends_ListLogic::relayoutSoon() {
    after(kRelayoutDelay, [this] { view->listView_bag->refreshView(); });
}

void Friends_ListLogic::openAdd() {
    // From the requests tab this would pass Apply, which the dialog treats as Friend.
    l_command->createModule(modules::Friends_AddPop, friendType_);
}

}  // namespace qf
