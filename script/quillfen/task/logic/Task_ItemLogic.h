#pragma once

#include "script/quillfen/task/control/Task_ItemControl.h"
#include "script/stores/Profile_Task.h"

namespace qf {

/// A main or daily mission in the list: its progress, and the claim once it is done. A tap elsewhere on the
/// row opens its details.
class Task_ItemLogic final : public PartLogic<Task_ItemControl, Shared<MissionRecord>> {
public:
    void addSlot() override;
    void updateView(const Shared<MissionRecord>& mission) override;

    void onImage_bgClick();
    void onButton_ReceiveClick();

    [[nodiscard]] const Shared<MissionRecord>& mission() const { return mission_; }

private:
    void followTrigger(const Shared<MissionRecord>& pushed);

    Shared<MissionRecord> mission_;
};

}  // namespace qf
