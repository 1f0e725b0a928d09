/*
 * Shows the running jobs as a strip of rows, keeps it in step with the queue store and slides it
 * in and out. A whole new list goes through rebuild, which drops the rows, while one job's update
 * refreshes its row in place; both then reach updateView, which matches rows to jobs by name. That
 * name is the job's id, the link by which a row is found again. The toggle's arrow runs on its own
 * completion events, each finished turn starting the pointing movement that follows.
 */
#include "script/quillfen/queue/logic/QueueLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/Slide.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/TagEnum.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/queue/logic/QueueItemLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

// The strip slides between these two x positions, 483 apart: in place at 3, out to the left at
// -480.
constexpr double kShownX = 3;
constexpr double kHiddenX = -480;
constexpr double kToggleDrop = 20;

namespace arrow {
// These names must equal those that the armature reports, since onArrowMoved compares them to
// choose what to play next.
constexpr std::string_view kAppear = "xiala-chuxian";
constexpr std::string_view kTurnDown = "shangzhuanxia";
constexpr std::string_view kTurnUp = "xiazhuanshang";
constexpr std::string_view kPointDown = "xiala-xunhuan";
constexpr std::string_view kPointUp = "shangshou-xunhuan";
constexpr std::string_view kVanish = "xia-xiaoshi";
}  // namespace arrow

Records<QueueRecord> runningJobs() {
    Records<QueueRecord> jobs = l_profile->queue->getQueueList();
    std::erase_if(jobs, [](const auto& job) { return !job->param.running(); });
    return jobs;
}

// Only building and research get a toast, for only they have a building or technology to name. The
// queue type is also the tail of the text key, so each of the two needs a text of its own.
void announceHelp(const ReHelpQueueMessage& help) {
    const QueueType type{help.queueType};
    if (!isDevelopment(type)) return;
    const QueueParam job = QueueParam::parse(help.param);
    const std::string subject{type == QueueType::Build
                                  ? Profile_Building::getBuildingName(job.buildingId.value_or(0))
                                  : l_cfg2profile->technology_Tech.getTecName(job.techId.value_or(0))};
    const std::string key = "GC_RE_HELP_QUEUE_" + std::to_string(help.queueType);
    l_QvTipsLabel->alert(l_lang->getClientText(key, help.roleName, subject), SHOWTYPE::UP);
}

void announceOvergo(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_GALAXYOVERGO_RESULT_", answer.result);
}

}  // namespace

void QueueLogic::setView() {
    view->armature_arrow->onCompleted({this, &QueueLogic::onArrowMoved});
    // The jobs are read while the toasts of their orders come.
    node().setTag(kToastKeepOffTag);
}

// Until the store has a list, updateView returns at once and leaves the strip as it is, so the
// list is asked for here. With one at hand, nothing is sent.
void QueueLogic::requestMsg() {
    if (!l_profile->queue->hasQueueList()) l_msgSender->sendMessage(CG_GET_QUEUE_LIST);
}

void QueueLogic::addSlot() {
    // Not a redrawOn: the strip must be rebuilt in the frame of the change, before a slide that the same
    // change starts (the world view hides it so), or it shows there for a moment.
    l_framework->addSlot2Signal(this, g_signal_QUEUE_LIST, &QueueLogic::rebuild);
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &QueueLogic::onJobUpdated);
    l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_BOTTOM, &QueueLogic::collapse);
    l_framework->addSlot2Signal(this, g_signal_HIDDEN_QUEUE_LIST, [this] { slide(kHiddenX, Ease::BackIn); });
    l_framework->addSlot2Signal(this, g_signal_SHOW_QUEUE_LIST, [this] { slide(kShownX, Ease::BackOut); });
    l_framework->addSlot2Signal(this, GC_RE_HELP_QUEUE, announceHelp);
    // The rows' overgo.
    hear(CG_GALAXYOVERGO, announceOvergo);
}

void QueueLogic::updateView() {
    if (!l_profile->queue->hasQueueList()) return;
    const Records<QueueRecord> jobs = runningJobs();
    // With four jobs running this is 1 when collapsed and 4 when expanded; with none it is 0
    // either way.
    const std::size_t shown = expanded_ ? jobs.size() : std::min<std::size_t>(jobs.size(), 1);
    ListView& list = *view->listView_queue;
    // A row that stays keeps its countdown and its marks; only the rows that come or go are built or dropped.
    for (std::size_t position = list.itemCount(); position-- > 0;) {
        // The search covers only the jobs to be shown, so collapsing also drops the rows of jobs
        // that still run. The loop counts down because a removal shifts the rows behind it, which
        // have been checked by then.
        const auto stays = std::ranges::find_if(
            jobs.begin(), jobs.begin() + static_cast<std::ptrdiff_t>(shown),
            [&](const auto& job) { return rowName(*job) == list.item(position)->name(); });
        if (stays == jobs.begin() + static_cast<std::ptrdiff_t>(shown)) list.removeItem(position);
    }
    // Going in job order, the rows before this position are already right. With jobs A, B, C over
    // rows A, C, A stays, B goes in at 1 and pushes C to 2, where the last step finds it in place.
    for (std::size_t position = 0; position < shown; ++position) {
        const Node* there = list.item(position);
        if (there && there->name() == rowName(*jobs[position])) continue;
        // When the order has changed, the job's row may stand further down. It must go before the
        // new one is inserted, or two rows would share a name and childByName could find the wrong
        // one.
        if (Node* elsewhere = list.childByName(rowName(*jobs[position]))) elsewhere->remove();
        list.insertItem(makeRow(jobs[position]), position);
    }
    node().setVisible(!jobs.empty());
    fitToRows();
    showToggle(jobs.size() > 1);
}

void QueueLogic::rebuild() {
    // A whole list brings new records, which the rows must hold.
    view->listView_queue->removeAllChildren();
    updateView();
}

// The row is refreshed first, because updateView leaves a row alone when its name is already in
// place. A null job or one that no longer runs skips the refresh, and updateView drops the rows of
// jobs that runningJobs leaves out.
void QueueLogic::onJobUpdated(const Shared<QueueRecord>& job) {
    if (job && job->param.running()) {
        if (QueueItemControl* row = rowOf(*job))
            row->logic->updateView({.job = job, .callback = onEnd(*job)});
    }
    updateView();
}

std::string QueueLogic::rowName(const QueueRecord& job) {
    return std::to_string(job.id);
}

// The list's child is only the holder that makeRow named, so the control is reached through the
// holder's first child. The result is null for a job without a row, such as the second one while
// the strip is collapsed.
QueueItemControl* QueueLogic::rowOf(const QueueRecord& job) const {
    Node* holder = view->listView_queue->childByName(rowName(job));
    if (!holder || holder->children().empty()) return nullptr;
    return dynamic_cast<QueueItemControl*>(holder->children().front()->controller());
}

Callback<void()> QueueLogic::onEnd(const QueueRecord& job) {
    // The row is built anew, without a countdown, until the server says that the job has finished.
    return {this, [this, name = rowName(job)] {
                // The removal is what makes updateView build the row again: under a name still in
                // the list, the old row would be kept.
                if (Node* row = view->listView_queue->childByName(name)) row->remove();
                updateView();
            }};
}

// The holder carries the name that rows are found by and the size that fitToRows measures. The
// row's own view must stay its first child, where rowOf looks for it.
std::unique_ptr<Node> QueueLogic::makeRow(const Shared<QueueRecord>& job) {
    auto holder = std::make_unique<Node>();
    const QueueItemControl& row = addView<QueueItemControl>(*holder, {.job = job, .callback = onEnd(*job)});
    holder->setName(rowName(*job));
    holder->setSize(row.node().size());
    return holder;
}

void QueueLogic::onImage_buttonbgClick() {
    expanded_ = !expanded_;
    updateView();
}

void QueueLogic::collapse() {
    expanded_ = false;
    updateView();
}

// Every row is taken to be as high as the first. Three rows of 90 make the list 270 high, and with
// the list at y 0 the toggle goes to 0 - 270 - 20 = -290. Without rows there is nothing to
// measure, and updateView has hidden the strip.
void QueueLogic::fitToRows() {
    ListView& list = *view->listView_queue;
    if (list.itemCount() == 0) return;
    list.setHeight(static_cast<double>(list.itemCount()) * list.item(0)->size().height);
    view->Image_buttonbg->setY(list.position().y - list.size().height - kToggleDrop);
}

void QueueLogic::showToggle(bool shown) {
    view->Image_buttonbg->setVisible(shown);
    if (!shown) return view->armature_arrow->play(arrow::kVanish, Repeat::Once);
    const std::string_view turn = expanded_ ? arrow::kTurnUp : arrow::kTurnDown;
    // The exchange returns the old flag while setting it, so the first showing plays the appearing
    // movement and later ones play a turn.
    view->armature_arrow->play(std::exchange(toggleHasAppeared_, true) ? turn : arrow::kAppear, Repeat::Once);
}

// The toggle appears pointing down, so appearing and turning down lead to the same movement.
// Others, such as vanishing, start nothing.
void QueueLogic::onArrowMoved(std::string_view movement) {
    if (movement == arrow::kAppear || movement == arrow::kTurnDown) {
        view->armature_arrow->play(arrow::kPointDown);
    } else if (movement == arrow::kTurnUp) {
        view->armature_arrow->play(arrow::kPointUp);
    }
}

void QueueLogic::slide(double x, Ease ease) {
    slideTo(node(), {x, node().position().y}, kQuickSlide, ease);
}

}  // namespace qf
