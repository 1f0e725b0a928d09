#pragma once

#include "script/quillfen/task/control/Task_InfoControl.h"
#include "script/quillfen/task/model/TimedMission.h"
#include "script/stores/Profile_Task.h"

namespace qf {

/// One mission over the missions screen: its text, progress and rewards, and its one action. A mission in
/// progress leads the player to where it is done, or, if time-limited, starts or speeds up its run; a done
/// one is claimed. It blocks the touches behind it, and outlives the panels.
class Task_InfoLogic final : public Logic<Task_InfoControl, Shared<MissionRecord>> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const Shared<MissionRecord>& mission) override;

    /// Plays the shown mission's rewards, then closes.
    void getRewardEffect();
    /// The go button: leads the player to where the mission is done (MissionGuide.cpp).
    void showTaskGuide();

    void onButton_CeateClick();
    void onButton_LinkClick();

    [[nodiscard]] const Shared<MissionRecord>& info() const { return info_; }

private:
    void show(const Shared<MissionRecord>& mission) override;
    void showCounted();
    void fillRewards();
    void fitRewards();
    void updateTaskList(const Shared<MissionRecord>& pushed);
    void updateQueue();
    [[nodiscard]] bool claimable() const;
    void claim();

    // The places of the go button, by the mission's kind of goal.
    /// Whether the details close afterwards.
    [[nodiscard]] bool guide(int finishType);
    void showTaskGuide_Building();
    void showTaskGuide_Tech();
    void showTaskGuide_ResourceBuilding();
    void showTaskGuide_Ship();
    void showTaskGuide_showGalaxy();
    void showTaskGuide_MoreBuilding();
    void showTaskGuide_showFuel();
    void showTaskGuide_showMainHost();
    void showTaskGuide_Army();
    void showPVE();
    void showUnion(bool donate);
    /// Switches the missions screen's tab, if it is open.
    static void showTab(TaskType tab);

    Shared<MissionRecord> info_;
    TimedAction action_;
    bool rewardsFilled_ = false;
    double listHeight_ = 0;
};

}  // namespace qf
