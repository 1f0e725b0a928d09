#pragma once

#include <map>
#include <optional>

#include "script/component/TabStrip.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/task/control/TaskControl.h"
#include "script/stores/Profile_Task.h"

namespace qf {

class Task_ItemLogic;

/// The missions: main ones under folding branch headers, the daily ones, and the time-limited ones with
/// their refresh. What can be claimed comes first; a claim that succeeds takes the row away and shows the
/// rewards. The screen keeps no missions of its own: it draws the mission store.
class TaskLogic final : public Logic<TaskControl, std::optional<TaskType>> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void show(const std::optional<TaskType>& tab) override;

    /// Shows that tab, and asks for its missions unless it is shown already.
    void updateTabPage(TaskType tab);

    void onButton_resourceClick() { tapTab(TaskType::Main); }
    void onButton_queueClick() { tapTab(TaskType::Daily); }
    void onButton_shipClick() { tapTab(TaskType::Time); }
    void onButton_RefreshClick();

    [[nodiscard]] std::optional<TaskType> tabType() const { return tabType_; }
    [[nodiscard]] std::optional<int> refreshType() const { return refreshType_; }

private:
    void tapTab(TaskType tab);
    void addItems();
    void addBranch(TaskBranch branch, const std::vector<Shared<MissionRecord>>& missions);
    void addRow(const Shared<MissionRecord>& mission, bool grey, std::optional<std::size_t> at = {});
    void updateMainTask(TaskBranch branch, bool open);
    void updateTaskList();
    void DrawRedNode();
    void onCommonResult(const CommonResultMsgMessage& answer);
    void onClaimed();
    void showRefresh();
    void scheduleTime(Long end);

    TabStrip tabs_;
    /// The main and daily rows by mission, to draw anew those that a branch keeps as it opens.
    std::map<int, Weak<Task_ItemLogic>> mainRows_;
    std::optional<TaskType> tabType_;
    std::optional<int> refreshType_;
    Timer refreshCountdown_;
    // The list's place on the tabs without the refresh bar, and on the timed one.
    Vec2 listPosition_;
    Size listSize_;
    Vec2 timedPosition_;
    Size timedSize_;
};

}  // namespace qf
