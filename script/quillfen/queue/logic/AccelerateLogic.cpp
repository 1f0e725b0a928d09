/*
 * Shows one job's countdown above the items that shorten it, and dismisses itself when the job is
 * over. Both updateView and the queue signal lead to showJob, which restarts the countdown,
 * decides on the free finish and fills the list. From then on the ticks swap name and time and can
 * turn the free finish on. Rows are remembered by item id, so a redraw updates them in place
 * instead of adding them again.
 */
#include "script/quillfen/queue/logic/AccelerateLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/queue/logic/PropsLogic.h"
#include "script/quillfen/queue/model/ItemOffer.h"
#include "script/quillfen/queue/model/JobAction.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

/// How long the name and the time each have their shared place.
constexpr double kSecondsPerTurn = 3;

}  // namespace

void AccelerateLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_Accelerate->setShowScrollBar(true);
    offerFreeFinish(false);
    countdown_.bind(node(), {.name = view->label_queueName,
                             .time = view->label_queueTime,
                             .bar = view->loadingBar_time,
                             .onTick = {this, &AccelerateLogic::onTick},
                             .onEnd = {this, &AccelerateLogic::dismiss}});
}

void AccelerateLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &AccelerateLogic::onQueueUpdated);
}

void AccelerateLogic::updateView(const AccelerateArgs& args) {
    if (!args.queue) return dismiss();
    if (args.marchSpeedUp) view->title->setText(Profile_Item::getItemName(kMarchSpeedItem));
    showJob(args.queue);
}

void AccelerateLogic::onLoadingBar_timeClick() {
    perform(JobAction::FinishFree, countdown_.job());
}

void AccelerateLogic::showJob(const Shared<QueueRecord>& job) {
    if (job->param.finished()) return dismiss();

    // This comes before the lines below because secondsLeft and showItem read the job that start
    // stores.
    countdown_.start(job);
    if (countdown_.secondsLeft() > 0) alternateNameAndTime();
    lastTurn_.reset();
    offerFreeFinish(freeFinish_.offerOnDraw(job->queueType, countdown_.secondsLeft()));
    fillStaggered(*view->listView_Accelerate,
                  argu().marchSpeedUp ? std::vector{kMarchSpeedItem} : speedItems(job->queueType),
                  {this, &AccelerateLogic::showItem});
}

void AccelerateLogic::showItem(int itemId) {
    // The target is the id of the job that the countdown holds when the row is drawn, so the row's
    // buttons act on that job.
    const PropsArgs args{.itemId = itemId, .id = countdown_.job()->id};
    if (const auto row = rows_.find(itemId); row != rows_.end()) return row->second->updateView(args);
    rows_[itemId] = addView<PropsControl>(*view->listView_Accelerate, args).logic;
}

// The progress bar doubles as the button for the free finish, so it takes touches only while the
// finish is offered.
void AccelerateLogic::offerFreeFinish(bool offered) {
    if (offered) view->label_finish->setText(l_lang->getClientText("QUEUE_FINISHED"));
    view->label_finish->setVisible(offered);
    view->loadingBar_time->setTouchable(offered);
}

void AccelerateLogic::alternateNameAndTime() {
    // The time left is cut into turns of three seconds: 10 s left is turn 3 and 8.9 s is turn 2,
    // and that change swaps the two labels. Further ticks within turn 2 change nothing.
    const int turn = floorToInt(countdown_.secondsLeft() / kSecondsPerTurn);
    if (std::exchange(lastTurn_, turn) == turn) return;
    const bool nameWasShown = view->label_queueName->visible();
    view->label_queueName->setVisible(!nameWasShown);
    view->label_queueTime->setVisible(nameWasShown);
}

/// The job can end while another panel lies over this one, and that one must stay current.
void AccelerateLogic::dismiss() {
    if (l_framework->panel() == view) return goBack();
    close();
}

void AccelerateLogic::onTick() {
    alternateNameAndTime();
    // A tick can only switch the offer on; withdrawing it is left to the next showJob.
    if (freeFinish_.offerOnTick(countdown_.job()->queueType, countdown_.secondsLeft())) offerFreeFinish(true);
}

void AccelerateLogic::onQueueUpdated(const Shared<QueueRecord>& job) {
    // The signal can carry another job's record. Ids are compared, not pointers, because the store
    // can replace a record with a new object for the same job.
    if (argu().queue && job->id == argu().queue->id) showJob(job);
}

}  // namespace qf
