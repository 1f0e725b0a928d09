#pragma once

#include <optional>

#include "script/quillfen/target/control/Target_TaskControl.h"
#include "script/quillfen/target/model/TargetGoals.h"

namespace qf {

/// A mission of a target and the points it earns. Without a sheet row it keeps the layout's texts.
class Target_TaskLogic final : public PartLogic<Target_TaskControl, std::optional<TargetMission>> {
public:
    void updateView(const std::optional<TargetMission>& mission) override {
        if (!mission) return;
        view->Text_Mubiao->setText(mission->name);
        view->Text_MubiaoNumber->setText(mission->rewards);
    }
};

}  // namespace qf
