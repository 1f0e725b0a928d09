/*
 * Draws one timed mission as a list row and leaves the state of its button, countdown and bar to a
 * TimedAction bound in setView. A new record and a queue change both end in updateQueue, which
 * hands the mission to the action again. The handlers do nothing while the row has no mission.
 */
#include "script/quillfen/task/logic/TaskLimited_ItemLogic.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/task/model/MissionList.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Mission.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

constexpr Color kBlockedTint = Color::rgb(0x9a9a9a);

}  // namespace

void TaskLimited_ItemLogic::setView() {
    view->Button_Receive->setTouchable(true);
    action_.bind(node(), {.button = view->Button_Receive,
                          .label = view->label_receive,
                          .time = view->Text_Time,
                          .bar = view->LoadingBar_1});
}

void TaskLimited_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Mission_Update, &TaskLimited_ItemLogic::followTrigger);
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &TaskLimited_ItemLogic::updateQueue);
}

void TaskLimited_ItemLogic::updateView(const Shared<MissionRecord>& mission) {
    mission_ = mission;
    if (!mission_) return;
    view->label_name->setText(mission_->name);
    view->Text_Time->setText(missionDuration(mission_->goal));
    view->image_icon->setImage(mission_->icon);
    view->LoadingBar_1->setPercent(0);
    // Must follow the duration and the empty bar set above: the action is bound to the same
    // widgets, so a mission already running can replace them with its countdown.
    updateQueue();
    l_guideModel->announceRow(node(), mission_->missionId);
}

void TaskLimited_ItemLogic::updateQueue() {
    if (!mission_) return;
    action_.show(mission_);
    // Grey stays until the row is built anew, as the list's own tint does.
    if (action_.blocked()) node().setTint(kBlockedTint);
}

void TaskLimited_ItemLogic::followTrigger(const Shared<MissionRecord>& pushed) {
    // The signal reaches every row, so each one takes only the push for its own mission and
    // replaces its whole record.
    if (mission_ && sameMission(*pushed, *mission_)) updateView(pushed);
}

void TaskLimited_ItemLogic::onImage_bgClick() {
    if (mission_) l_command->createModule(modules::Task_Info, mission_);
}

void TaskLimited_ItemLogic::onButton_ReceiveClick() {
    if (!mission_) return;
    // A claim goes to the mission store, and the screen handles the answer. Any other press is
    // left to the action.
    if (action_.claimable()) return l_profile->task->sendCompleteTaskMess(mission_);
    action_.press();
}

}  // namespace qf
