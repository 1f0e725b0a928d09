/*
 * Runs the missions screen on top of the mission store. Choosing a tab only sends a request; the
 * rows are drawn when the store signals a new list and addItems reads it back. Rows carry their
 * mission id as node name, and branch headers their branch name, which is how folding and claiming
 * find them later. A pushed mission updates the badges at once and the list after a delay. On the
 * timed tab a countdown also decides which kind of refresh the button asks for.
 */
#include "script/quillfen/task/logic/TaskLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Badge.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mission.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/task/logic/TaskLimited_ItemLogic.h"
#include "script/quillfen/task/logic/Task_InfoLogic.h"
#include "script/quillfen/task/logic/Task_ItemLogic.h"
#include "script/quillfen/task/logic/Task_Other_ItemLogic.h"
#include "script/quillfen/task/model/MissionList.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Mission.h"

namespace qf {
namespace {

/// Rows that cannot be claimed while another can.
constexpr Color kWaitingTint = Color::rgb(0x9a9a9a);
// Shorter than a second, since a longer tick could make the countdown skip a number.
constexpr double kRefreshTick = 0.95;
/// A pushed mission redraws the tab this long after, when the store has settled.
constexpr double kTriggerRedraw = 1;
/// Room between the list and the refresh bar.
constexpr double kBarGap = 5;

// The indices follow the order in which setView binds the buttons: main, daily, timed.
int tabIndex(TaskType tab) {
    return toInt(tab) == toInt(TaskType::Main) ? 0 : toInt(tab) == toInt(TaskType::Daily) ? 1 : 2;
}

std::string rowName(const MissionRecord& mission) {
    return std::to_string(mission.missionId);
}

}  // namespace

void TaskLogic::setView() {
    l_framework->setPanelSize(*view);
    tabs_.bind({view->button_resource, view->button_queue, view->button_ship});
    ListView& list = *view->listView_bag;
    list.setShowScrollBar(true);
    timedPosition_ = list.position();
    timedSize_ = list.size();
    // Without the bar, the list takes its room too.
    const double barBottom = view->Image_8->position().y;
    // Works from the list's designed place, so it has to come before timedPosition_ is
    // overwritten. With the list at y 100 and 400 high, and the bar at y 40 and 50 high, the list
    // without the bar starts at 40 and is 460 high. The timed one starts at 95 and is 405 high.
    // Both end at 500.
    listPosition_ = {timedPosition_.x, barBottom};
    listSize_ = {timedSize_.width, timedSize_.height + timedPosition_.y - barBottom};
    timedPosition_.y = barBottom + view->Image_8->size().height + kBarGap;
    timedSize_.height = listPosition_.y + listSize_.height - timedPosition_.y;
    view->Image_8->setVisible(false);
    list.setPosition(listPosition_);
    list.setSize(listSize_);
    view->Text_3->setText(std::to_string(kRefreshCost));
    DrawRedNode();
}

void TaskLogic::requestMsg() {
    // No tab has been chosen yet when the screen first opens, so this gets past the early return
    // in updateTabPage and sends the first request.
    updateTabPage(argu().value_or(TaskType::Main));
}

void TaskLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Mission_List, &TaskLogic::addItems);
    l_framework->addSlot2Signal(this, g_signal_Mission_Update, &TaskLogic::updateTaskList);
    // The rows claim and start their missions.
    hear(CG_COMPLETE_MISSION, &TaskLogic::onCommonResult);
    hear(CG_START_TIME_MISSION, [](const CommonResultMsgMessage& answer) {
        l_QvTipsLabel->alertResult("CG_START_TIME_MISSION_", answer.result);
    });
}

void TaskLogic::show(const std::optional<TaskType>& tab) {
    // Without a tab in the argument, the current one stays.
    if (tab) updateTabPage(*tab);
}

void TaskLogic::tapTab(TaskType tab) {
    l_audioUtils->playEffect(sounds::kButton);
    updateTabPage(tab);
}

void TaskLogic::updateTabPage(TaskType tab) {
    // Comes before the early return so that the strip matches the tab even when it is already
    // shown. The return then spares a second request for the same list.
    tabs_.select(tabIndex(tab));
    if (tab == tabType_) return;
    tabType_ = tab;
    l_msgSender->sendMessage(CG_GET_MISSION_LIST, {.misType = toInt(tab)});
    const bool timed = tab == TaskType::Time;
    ListView& list = *view->listView_bag;
    list.setPosition(timed ? timedPosition_ : listPosition_);
    list.setSize(timed ? timedSize_ : listSize_);
    view->Image_8->setVisible(timed);
}

void TaskLogic::addItems() {
    // A redraw can come due before a tab is chosen or before its list has arrived. The rows on
    // screen are then left alone.
    if (!tabType_ || !l_profile->task->hasTaskList(*tabType_)) return;
    const auto missions = l_profile->task->getTaskListByType(*tabType_);
    ListView& list = *view->listView_bag;
    // A staggered fill may still be adding rows. It has to stop before the list is emptied, or
    // rows of the former list would land among the new ones.
    stopFilling(list);
    list.removeAllChildren();
    mainRows_.clear();
    if (*tabType_ == TaskType::Main) {
        std::vector<std::pair<TaskBranch, std::vector<Shared<MissionRecord>>>> branches;
        for (auto& branch : missionsByBranch(missions))
            branches.emplace_back(std::move(branch));
        fillStaggered(list, std::move(branches),
                      {this, [this](const auto& branch) { addBranch(branch.first, branch.second); }});
    } else {
        const auto listed = listedMissions(missions);
        // Worked out once for the whole list. If one of three missions is finished, the other two
        // are drawn grey; if none is, all keep their colour.
        const bool anyDone = std::ranges::any_of(
            listed, [](const auto& mission) { return mission->status == MissionStatus::Finished; });
        fillStaggered(list, listed, {this, [this, anyDone](const Shared<MissionRecord>& mission) {
                                         addRow(mission,
                                                anyDone && mission->status != MissionStatus::Finished);
                                     }});
    }
    if (*tabType_ == TaskType::Time) showRefresh();
}

void TaskLogic::addBranch(TaskBranch branch, const std::vector<Shared<MissionRecord>>& missions) {
    auto header = std::make_unique<Node>();
    auto& control = addView<Task_Other_ItemControl>(
        *header, BranchHeaderArgs{.index = branch, .callback = {this, &TaskLogic::updateMainTask}});
    // updateMainTask looks the header up by this name, so both must use TaskBranchName.
    header->setName(std::string{TaskBranchName(branch)});
    header->setSize(control.node().size());
    view->listView_bag->addChild(std::move(header));
    for (const auto& mission : missions)
        addRow(mission, false);
}

// Without a position the row goes to the end of the list. Opening a branch passes one, to place
// the row under its header.
void TaskLogic::addRow(const Shared<MissionRecord>& mission, bool grey, std::optional<std::size_t> at) {
    auto row = std::make_unique<Node>();
    BaseControl* control = nullptr;
    if (mission->misType == TaskType::Time) {
        control = &addView<TaskLimited_ItemControl>(*row, mission);
    } else {
        auto& item = addView<Task_ItemControl>(*row, mission);
        // Held weakly: the row owns its logic, and a row taken out of the list must not be kept
        // alive from here.
        mainRows_[mission->missionId] = item.logic;
        control = &item;
    }
    // onClaimed and updateMainTask find the row again by this name.
    row->setName(rowName(*mission));
    row->setSize(control->node().size());
    if (grey) row->setTint(kWaitingTint);
    ListView& list = *view->listView_bag;
    list.insertItem(std::move(row), at.value_or(list.itemCount()));
}

void TaskLogic::updateMainTask(TaskBranch branch, bool open) {
    ListView& list = *view->listView_bag;
    const Node* header = list.childByName(TaskBranchName(branch));
    // There is no such header while another tab is drawn or the list is being rebuilt.
    if (!header) return;
    std::vector<Shared<MissionRecord>> missions;
    for (const auto& mission : l_profile->task->getTaskListByType(TaskType::Main)) {
        if (branchOf(*mission) == branch) missions.push_back(mission);
    }
    if (missions.empty()) return;
    if (!open) {
        for (const auto& mission : missions) {
            if (Node* row = list.childByName(rowName(*mission))) row->remove();
        }
    } else {
        // Finds the header's index, from which the rows are counted on. With the header at 2, the
        // branch's missions belong at 3, 4 and 5, in the order of listedMissions.
        const auto items = list.items();
        std::size_t at = 0;
        while (at < items.size() && items[at].get() != header)
            ++at;
        for (const auto& mission : listedMissions(missions)) {
            ++at;
            // A row still in place is only redrawn. The position has already moved past it, so the
            // next mission goes in behind it, and no mission gets two rows.
            if (list.childByName(rowName(*mission))) {
                if (const auto row = mainRows_.find(mission->missionId);
                    row != mainRows_.end() && row->second) {
                    row->second->updateView(mission);
                }
                continue;
            }
            addRow(mission, false, at);
        }
    }
    list.refreshView();
}

void TaskLogic::updateTaskList() {
    DrawRedNode();
    after(kTriggerRedraw, [this] { addItems(); });
}

void TaskLogic::DrawRedNode() {
    const auto counts = l_profile->task->getFinishTaskCountTab();
    // Until the store has counts for all three types, the badges show 0. This also keeps at() from
    // being asked for a type that is absent, which would throw.
    const bool allKnown = counts.size() == 3;
    const auto shown = [&](TaskType type) { return allKnown ? counts.at(type) : 0; };
    showBadge(*view->Image_redpoiont_2, *view->Text_num_2, shown(TaskType::Daily));
    showBadge(*view->Image_redpoiont_3, *view->Text_num_3, shown(TaskType::Time));
}

void TaskLogic::onCommonResult(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_COMPLETE_MISSION_", answer.result);
    if (answer.succeeded()) onClaimed();
}

void TaskLogic::onClaimed() {
    // The answer names no mission, so the store is asked which one was claimed. If it knows of
    // none, only the badges are redrawn.
    if (const auto claimed = l_profile->task->getCompleteTask()) {
        // The player may have switched tabs since the claim was sent. In that case there is no row
        // to remove here.
        if (claimed->misType == tabType_) {
            if (Node* row = view->listView_bag->childByName(rowName(*claimed))) row->remove();
        }
        auto* details = l_command->getLogic<Task_InfoLogic>(modules::Task_Info);
        // The rewards play inside the details only if these still show the claimed mission.
        // Otherwise they get a pop-up of their own.
        if (details && details->info() && sameMission(*details->info(), *claimed)) {
            details->getRewardEffect();
        } else {
            l_command->createModule(modules::Task_JianLi, claimed);
        }
        // The claim may have taken the last finished mission, so the order and the grey of the
        // remaining daily rows are worked out again.
        if (tabType_ == TaskType::Daily) addItems();
        // The id is copied because the report runs later, when the claimed record may be gone from
        // this scope.
        after(kReportDelay, [id = claimed->missionId] {
            l_guideModel->trigger(GuideCondition::COMPLETE_MISSION, std::int64_t{id});
        });
    }
    DrawRedNode();
}

// Sets the type that the refresh button sends: 2 while canFreshTime lies ahead, 1 once it has
// passed or when the store has no time info.
void TaskLogic::showRefresh() {
    const auto time = l_profile->task->getTimeInfo();
    const Long now = l_profile->role->getCurTimestamp();
    if (time && time->canFreshTime - now > 0) {
        refreshType_ = 2;
        return scheduleTime(time->canFreshTime);
    }
    refreshType_ = 1;
    refreshCountdown_.cancel();
    view->label_time->setText(StringUtil::formatShortDuration(0));
}

// The old countdown is cancelled first so that two never write to the same label. When the time
// runs out, the tick cancels its own timer and switches the refresh type back to 1.
void TaskLogic::scheduleTime(Long end) {
    refreshCountdown_.cancel();
    const auto showLeft = [this, end] {
        const double left = l_profile->role->secondsUntil(end);
        if (left <= 0) {
            refreshCountdown_.cancel();
            refreshType_ = 1;
            return;
        }
        view->label_time->setText(StringUtil::formatShortDuration(left));
    };
    // Draws the label at once, as the timer's first tick comes only 0.95 seconds later.
    showLeft();
    refreshCountdown_ = every(kRefreshTick, showLeft);
}

void TaskLogic::onButton_RefreshClick() {
    // The type is read when the player confirms, not when the button is tapped. If the countdown
    // ends while the dialog is open, the request carries 1 instead of 2.
    confirm(this, l_lang->getClientText("REFRESH_TIME_TASK", kRefreshCost), [this] {
        if (!refreshType_) return;
        ask(CG_REFRESH_TIME_MISSION, {.refreshType = *refreshType_},
            [](const CommonResultMsgMessage& answer) {
                l_QvTipsLabel->alertResult("CG_REFRESH_TIME_MISSION_", answer.result);
            });
    });
}

}  // namespace qf
