/*
 * Shows a running job with its icon, name, time, bar and action button, and hands a press of the
 * button to perform. updateView starts the countdown and then picks the action, which depends on
 * the seconds left. Each tick can flash the bar, can change the action to the free finish, and
 * runs the overgo check.
 */
#include "script/quillfen/queue/logic/QueueItemLogic.h"

#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/quillfen/queue/logic/JobButton.h"
#include "script/quillfen/queue/model/JobOwner.h"
#include "script/quillfen/queue/model/Overgo.h"
#include "script/stores/GuideModel.h"

namespace qf {
namespace {

/// Just under a second, so that the time never skips one.
constexpr double kTickInterval = 0.99;
constexpr double kHelpBlockSeconds = 10;
constexpr double kPercentPerFlash = 10;

}  // namespace

void QueueItemLogic::setView() {
    // The end handler reads onEnd_ only when the time runs out, so updateView can replace the
    // callback without binding again.
    countdown_.bind(node(), {.name = view->label_name,
                             .time = view->label_time,
                             .bar = view->loadingBar_time,
                             .interval = kTickInterval,
                             .onTick = {this, &QueueItemLogic::onTick},
                             .onEnd = {this, [this] { onEnd_(); }}});
}

void QueueItemLogic::updateView(const QueueItemArgs& args) {
    onEnd_ = args.callback;
    // Without a running job the new callback is kept, but the widgets and any countdown already
    // started stay as they are.
    if (!args.job || !args.job->param.running()) return;
    const QueueType type = args.job->queueType;
    view->Image_icon->setImage(args.job->icon);
    countdown_.start(args.job);
    const bool free = freeFinish_.offerOnDraw(type, countdown_.secondsLeft());
    setAction(free ? JobAction::FinishFree : usualAction(*args.job));
    after(kReportDelay, [type] { l_guideModel->trigger(GuideCondition::QUEUE_ING, toInt(type)); });
}

void QueueItemLogic::onButton_InfoClick() {
    l_audioUtils->playEffect(sounds::kButton);
    if (action_ == JobAction::AskHelp) {
        // A second request for help within ten seconds is dropped. The timer's own callback is
        // empty, since only its being active counts, and other actions are not held back.
        if (helpBlock_.active()) return;
        helpBlock_ = after(kHelpBlockSeconds, [] {});
    }
    perform(action_, countdown_.job());
}

void QueueItemLogic::onImage_18Click() {
    // There is no job until updateView has started the countdown for the first time.
    if (countdown_.job()) openJobOwner(*countdown_.job());
}

void QueueItemLogic::setAction(JobAction action) {
    action_ = action;
    showAction(*view->button_Info, action, JobButtonLook::Home);
}

void QueueItemLogic::flashAtEachTenth() {
    // At 37 percent the tenth is 3 and liang-3 plays once; later ticks below 40 percent play
    // nothing. Under 10 percent the tenth is 0, which plays nothing and leaves lastTenth_
    // untouched.
    const int tenth = floorToInt(view->loadingBar_time->percent() / kPercentPerFlash);
    if (tenth == 0 || std::exchange(lastTenth_, tenth) == tenth) return;
    view->armature_progress->play("liang-" + std::to_string(tenth), Repeat::Once);
}

void QueueItemLogic::onTick() {
    const QueueRecord& job = *countdown_.job();
    flashAtEachTenth();
    if (freeFinish_.offerOnTick(job.queueType, countdown_.secondsLeft())) setAction(JobAction::FinishFree);
    checkOvergo(job);
}

}  // namespace qf
