#pragma once

#include "script/quillfen/task/control/Task_JianLiControl.h"
#include "script/stores/Profile_Task.h"

namespace qf {

/// Shows a claimed mission's rewards when no details screen is there to, and closes once they are dismissed.
class Task_JianLiLogic final : public Logic<Task_JianLiControl, Shared<MissionRecord>> {
public:
    void updateView(const Shared<MissionRecord>& mission) override;
};

}  // namespace qf
