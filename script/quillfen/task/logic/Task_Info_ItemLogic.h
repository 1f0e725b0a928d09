#pragma once

#include "script/mvc/instance/model/profile/Profile_Task.h"
#include "script/quillfen/task/control/Task_Info_ItemControl.h"

namespace qf {

/// An item, a ship or anything but a resource among a mission's rewards.
class Task_Info_ItemLogic final : public PartLogic<Task_Info_ItemControl, MissionReward> {
public:
    void updateView(const MissionReward& reward) override;
};

}  // namespace qf
