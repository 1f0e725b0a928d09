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
namespace {

void announceReward(const HelperChangeMessage& reward) {
    l_QvTipsLabel->alert(l_lang->getClientText("GC_HELPER_CHANGE_ALERT", reward.contribution, reward.medal),
                         SHOWTYPE::UP);
}

}  // namespace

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
    l_framework->addSlot2Signal(this, GC_HELPER_CHANGE, announceReward);
}

void Queue_helpLogic::onButton_helpAllClick() {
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
    Node* row = view->listView_help->childByName(answer.result);
    if (!row) return;
    row->remove();
    showHintIfEmpty();
}

void Queue_helpLogic::showHintIfEmpty() {
    const bool empty = view->listView_help->itemCount() == 0;
    view->label_empty->setVisible(empty);
    // The button stays in its place, dimmed while nobody is left to help.
    view->button_helpAll->setEnabled(!empty);
}

}  // namespace qf
