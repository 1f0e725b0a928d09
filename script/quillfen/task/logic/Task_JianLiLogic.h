#pragma once

#include "script/mvc/instance/model/profile/Profile_Task.h"
#include "script/quillfen/task/control/Task_JianLiControl.h"

namespace qf {

/// Shows a claimed mission's rewards when no details screen is there to, and closes once they are dismissed.
class Task_JianLiLogic final : public Logic<Task_JianLiControl, Shared<MissionRecord>> {
public:
    void updateView(const Shared<MissionRecord>& mission) override;
};

}  // namespace qf
