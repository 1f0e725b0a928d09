/*
 * Drives one job's labels and bar from a repeating timer. bind must come before start, which draws
 * at once and sets the timer only if time is left; each tick then either ends the countdown or
 * redraws and reports.
 */
#include "script/quillfen/queue/logic/JobCountdown.h"

#include "platform/widget/LoadingBar.h"
#include "platform/widget/Text.h"
#include "script/base/util/StringUtil.h"
#include "script/quillfen/queue/model/JobText.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void JobCountdown::bind(Node& root, Setup setup) {
    root_ = &root;
    setup_ = std::move(setup);
}

void JobCountdown::start(Shared<QueueRecord> job) {
    stop();
    job_ = std::move(job);
    setup_.name->setText(jobName(*job_));
    draw();
    if (secondsLeft() > 0) timer_ = root_->every(setup_.interval, [this] { tick(); });
}

double JobCountdown::secondsLeft() const {
    return job_->param.finished() ? 0 : l_profile->role->secondsUntil(job_->nextTime);
}

void JobCountdown::tick() {
    // After a reconnect the store holds new records, and ours hears of no more changes.
    if (auto current = l_profile->queue->getQueueDateWithId(job_->queueType, job_->id)) {
        job_ = std::move(current);
    }
    // If the store no longer has the job, the old record stays in use and its time simply runs out
    // here.
    if (secondsLeft() <= 0) {
        // The timer stops first and nothing follows onEnd, because onEnd may close the view and
        // destroy this object.
        stop();
        setup_.onEnd();
        return;
    }
    draw();
    setup_.onTick();
}

void JobCountdown::draw() const {
    setup_.time->setText(StringUtil::formatShortDuration(secondsLeft()));
    setup_.bar->setPercent(progressPercent(secondsLeft(), job_->param.totalSeconds()));
}

}  // namespace qf
