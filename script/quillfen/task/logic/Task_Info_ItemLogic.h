#pragma once

#include "script/quillfen/task/control/Task_Info_ItemControl.h"
#include "script/stores/Profile_Task.h"

namespace qf {

/// An item, a ship or anything but a resource among a mission's rewards.
class Task_Info_ItemLogic final : public PartLogic<Task_Info_ItemControl, MissionReward> {
public:
    void updateView(const MissionReward& reward) override;
};

}  // namespace qf
