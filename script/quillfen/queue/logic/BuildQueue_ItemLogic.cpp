/*
 * Keeps a strip in step with the job running at one place: countdown and action button while there
 * is one, the idle state otherwise. updateView stores the place, and redraw, which the queue
 * signal also calls, looks the job up afresh each time. Between redraws a tick can only change the
 * button to the free finish.
 */
#include "script/quillfen/queue/logic/BuildQueue_ItemLogic.h"

#include "script/framework/Framework.h"
#include "script/quillfen/queue/logic/JobButton.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {

void BuildQueue_ItemLogic::setView() {
    countdown_.bind(node(), {.name = view->text_info,
                             .time = view->text_time,
                             .bar = view->loadingBar,
                             .onTick = {this, &BuildQueue_ItemLogic::onTick},
                             .onEnd = {this, &BuildQueue_ItemLogic::onEnd}});
}

void BuildQueue_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &BuildQueue_ItemLogic::redraw);
}

void BuildQueue_ItemLogic::updateView(const QueueWidgetArgs& args) {
    place_ = args;
    redraw();
}

void BuildQueue_ItemLogic::redraw() {
    // The queue signal can arrive before the host has called updateView, and until then there is
    // no place to search.
    if (!place_) return;
    const auto job = l_profile->queue->findRunningJob(place_->type, place_->indexId, place_->buildingId);
    showRunning(job != nullptr);
    // Without the stop, the former job's timer would go on ticking and in the end call onEnd on a
    // strip that is already idle.
    if (!job) return countdown_.stop();

    countdown_.start(job);
    const bool free = freeFinish_.offerOnDraw(job->queueType, countdown_.secondsLeft());
    setAction(free ? JobAction::FinishFree : usualAction(*job));
}

void BuildQueue_ItemLogic::showRunning(bool running) {
    view->show(running ? BuildQueue_ItemControl::Queue::Running : BuildQueue_ItemControl::Queue::Idle);
}

void BuildQueue_ItemLogic::setAction(JobAction action) {
    action_ = action;
    showAction(*view->Button_1, action, JobButtonLook::Panel);
}

void BuildQueue_ItemLogic::onTick() {
    if (place_ && freeFinish_.offerOnTick(place_->type, countdown_.secondsLeft()))
        setAction(JobAction::FinishFree);
}

void BuildQueue_ItemLogic::onEnd() {
    // The strip turns idle as soon as its own countdown ends, without waiting for a queue signal,
    // and then tells the host.
    showRunning(false);
    if (place_) place_->callback();
}

}  // namespace qf
