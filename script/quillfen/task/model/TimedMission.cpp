/*
 * Works out what a timed mission's button does and keeps its widgets up to date. show() reads the
 * queue through timedStateOf, stores the answer in state_ and starts a one-second tick while time
 * is left; count() then draws the remainder or marks the end in runOver_. press() acts on that
 * same state_, so a tap matches what was last worked out. bind() has to come first, since show()
 * writes through the widgets it stores.
 */
#include "script/quillfen/task/model/TimedMission.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mission.h"
#include "script/quillfen/queue/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr double kTick = 1;
constexpr double kMillis = 1000;

}  // namespace

TimedState timedStateOf(const MissionRecord& mission) {
    const Profile_Queue& queues = *l_profile->queue;
    if (queues.getQueueIsFree(QueueType::Daily_tasks)) return {};
    const auto jobs = queues.getQueueListWithType(QueueType::Daily_tasks);
    if (jobs.empty()) return {};
    const Shared<QueueRecord>& job = jobs.front();
    // The first job decides. One that belongs to another mission blocks the button before its
    // running state is looked at.
    if (job->param.missionBeanId != mission.missionId) return {.button = TimedButton::Blocked};
    if (!job->param.running()) return {};
    return {.button = TimedButton::SpeedUp,
            .job = job,
            // As a fraction, which no end that a server names can overflow.
            .leftMillis = kMillis * l_profile->role->secondsUntil(job->nextTime),
            .totalMillis = job->param.totalSeconds() * kMillis};
}

std::string missionDuration(double seconds) {
    return StringUtil::formatShortDuration(seconds);
}

void TimedAction::bind(Node& host, const Widgets& widgets) {
    host_ = &host;
    widgets_ = widgets;
}

void TimedAction::show(const Shared<MissionRecord>& mission) {
    // The local end mark belongs to one record: showing the same one again keeps it, a different
    // one clears it.
    if (mission != mission_) runOver_ = false;
    mission_ = mission;
    // Cancelled before the null check too, so a tick for the previous mission can't write over
    // what is shown next.
    countdown_.cancel();
    if (!mission_) return;
    // This path doesn't refresh state_, so its readers ask claimable() first, as press() and
    // blocked() do.
    if (claimable()) {
        widgets_.label->setText(l_lang->getClientText("TASK_BUTTON_2"));
        widgets_.button->setEffectByType(true);
        widgets_.bar->setPercent(100);
        widgets_.time->setText(missionDuration(0));
        return;
    }
    widgets_.button->setEffectByType(false);
    state_ = timedStateOf(*mission_);
    const bool running = state_.button == TimedButton::SpeedUp;
    widgets_.label->setText(l_lang->getClientText(running ? "TASK_BUTTON_5" : "TASK_BUTTON_4"));
    if (running && state_.leftMillis > 0) {
        showLeft();
        countdown_ = host_->every(kTick, [this](double elapsed) {
            // The elapsed time is in seconds and the remainder in milliseconds: 90000 left becomes
            // 89000 after one second.
            state_.leftMillis -= elapsed * kMillis;
            count();
        });
    }
}

bool TimedAction::claimable() const {
    return runOver_ || (mission_ && mission_->status != MissionStatus::InProgress);
}

void TimedAction::count() {
    if (state_.leftMillis > 0) return showLeft();
    countdown_.cancel();
    runOver_ = true;
    widgets_.label->setText(l_lang->getClientText("TASK_BUTTON_2"));
}

void TimedAction::showLeft() {
    // With 30000 left of 120000 the bar stands at 100 - 0.25 * 100 = 75.
    widgets_.bar->setPercent(100 - divideOrZero(state_.leftMillis, state_.totalMillis) * 100);
    widgets_.time->setText(missionDuration(state_.leftMillis / kMillis));
}

void TimedAction::press() const {
    if (!mission_ || claimable()) return;
    switch (state_.button) {
        case TimedButton::Start:
            l_msgSender->sendMessage(CG_START_TIME_MISSION, {.missionId = mission_->missionId});
            return;
        case TimedButton::SpeedUp:
            l_command->createModule(modules::Accelerate, {.queue = state_.job});
            return;
        case TimedButton::Blocked:
            l_QvTipsLabel->alert(l_lang->getClientText("CG_START_TIME_MISSION_7"), SHOWTYPE::DOWN);
            return;
    }
}

}  // namespace qf
