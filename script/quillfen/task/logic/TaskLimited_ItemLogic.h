#pragma once

#include "script/quillfen/task/control/TaskLimited_ItemControl.h"
#include "script/quillfen/task/model/TimedMission.h"
#include "script/stores/Profile_Task.h"

namespace qf {

/// A time-limited mission in the timed tab: its length, and the one button that starts it, speeds it up or
/// claims it, with the countdown of its run. Drawn grey while another mission holds the queue.
class TaskLimited_ItemLogic final : public PartLogic<TaskLimited_ItemControl, Shared<MissionRecord>> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const Shared<MissionRecord>& mission) override;

    void onImage_bgClick();
    void onButton_ReceiveClick();

    [[nodiscard]] const Shared<MissionRecord>& mission() const { return mission_; }

private:
    void followTrigger(const Shared<MissionRecord>& pushed);
    void updateQueue();

    Shared<MissionRecord> mission_;
    TimedAction action_;
};

}  // namespace qf
