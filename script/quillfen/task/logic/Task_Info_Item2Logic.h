#pragma once

#include "script/quillfen/task/control/Task_Info_Item2Control.h"
#include "script/stores/Profile_Task.h"

namespace qf {

/// A resource among a mission's rewards.
class Task_Info_Item2Logic final : public PartLogic<Task_Info_Item2Control, MissionReward> {
public:
    void updateView(const MissionReward& reward) override;
};

}  // namespace qf
