#include "script/quillfen/queue/logic/Queue_helpLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Queue.h"
#include "script/quillfen/queue/logic/Queue_helpItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {

void Queue_helpLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_help->setShowScrollBar(true);
}

void Queue_helpLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_HELP_QUEUE);
}

void Queue_helpLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HELP_QUEUE_LIST, &Queue_helpLogic::showRequests);
    // Its own help for all, and each row's.
    hear(CG_HELP_QUEUE, &Queue_helpLogic::onCommonResult);
    // The server credits each help as it is done and says so; a help for all is told as one.
    l_framework->addSlot2Signal(this, GC_HELPER_CHANGE, &Queue_helpLogic::onReward);
}

void Queue_helpLogic::onButton_helpAllClick() {
    answersToCome_ = static_cast<int>(queueHelpList_.size());
    earned_ = {};
    for (const auto& request : queueHelpList_) {
        l_msgSender->sendMessage(CG_HELP_QUEUE, {.queueId = request->id});
    }
}

void Queue_helpLogic::showRequests() {
    queueHelpList_ = l_profile->queue->getHelpQueueList();
    view->listView_help->removeAllChildren();
    for (const auto& request : queueHelpList_) {
        addRecordRow<Queue_helpItemControl>(*view->listView_help, request->id, request);
    }
    showHintIfEmpty();
}

/// The result of a help is the id of the queue that was helped.
void Queue_helpLogic::onCommonResult(const CommonResultMsgMessage& answer) {
    if (answersToCome_ > 0 && --answersToCome_ == 0 && (earned_.contribution != 0 || earned_.medal != 0))
        announce(earned_);
    Node* row = view->listView_help->childByName(answer.result);
    if (!row) return;
    row->remove();
    showHintIfEmpty();
}

void Queue_helpLogic::onReward(const HelperChangeMessage& reward) {
    if (answersToCome_ == 0) return announce(reward);
    earned_.contribution += reward.contribution;
    earned_.medal += reward.medal;
}

void Queue_helpLogic::announce(const HelperChangeMessage& reward) const {
    l_QvTipsLabel->alert(l_lang->getClientText("GC_HELPER_CHANGE_ALERT", reward.contribution, reward.medal),
                         SHOWTYPE::UP);
}

void Queue_helpLogic::showHintIfEmpty() {
    const bool empty = view->listView_help->itemCount() == 0;
    view->label_empty->setVisible(empty);
    // The button stays in its place, dimmed while nobody is left to help.
    view->button_helpAll->setEnabled(!empty);
}

}  // namespace qf
