#pragma once

#include "script/mvc/instance/model/profile/Profile_Task.h"
#include "script/quillfen/task/control/Task_Info_Item2Control.h"

namespace qf {

/// A resource among a mission's rewards.
class Task_Info_Item2Logic final : public PartLogic<Task_Info_Item2Control, MissionReward> {
public:
    void updateView(const MissionReward& reward) override;
};

}  // namespace qf
