/*
 * Draws one mission's row and redraws it when g_signal_Mission_Update brings a record of the same
 * mission. mission_ is the state that the methods share: updateView replaces it, and the taps and
 * the signal handler do nothing while it is null.
 */
#include "script/quillfen/task/logic/Task_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/task/model/MissionList.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Mission.h"

namespace qf {
namespace {

/// A pushed mission is drawn a moment after the list has heard of it.
constexpr double kTriggerDelay = 1.0 / 15;

}  // namespace

void Task_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Mission_Update, &Task_ItemLogic::followTrigger);
}

void Task_ItemLogic::updateView(const Shared<MissionRecord>& mission) {
    mission_ = mission;
    if (!mission_) return;
    view->label_name->setText(mission_->name);
    view->label_proValue->setText(progressText(*mission_));
    view->image_icon->setImage(mission_->icon);
    view->LoadingBar_1->setPercent(progressPercent(*mission_));

    // One test drives the text, touch, brightness and effect, so the four can't disagree.
    const bool claimable = mission_->status == MissionStatus::Finished;
    Button& claim = *view->Button_Receive;
    claim.setText(l_lang->getClientText(claimable ? "TASK_BUTTON_2" : "TASK_TEXT_DETAILS"));
    claim.setTouchable(claimable);
    claim.setBright(claimable);
    claim.setEffectByType(claimable);
    l_guideModel->announceRow(node(), mission_->missionId);
}

void Task_ItemLogic::followTrigger(const Shared<MissionRecord>& pushed) {
    // The signal isn't bound to one mission, so a record is matched by id and kind before this row
    // takes it.
    if (!mission_ || !sameMission(*pushed, *mission_)) return;
    after(kTriggerDelay, [this, pushed] { updateView(pushed); });
}

void Task_ItemLogic::onImage_bgClick() {
    if (mission_) l_command->createModule(modules::Task_Info, mission_);
}

void Task_ItemLogic::onButton_ReceiveClick() {
    // The status is read again at the tap, since the record may have changed after the button was
    // drawn.
    if (mission_ && mission_->status == MissionStatus::Finished)
        l_profile->task->sendCompleteTaskMess(mission_);
}

}  // namespace qf
