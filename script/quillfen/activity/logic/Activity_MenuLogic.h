#pragma once

#include "script/quillfen/activity/control/Activity_MenuControl.h"

namespace qf {

/// The recharge and gift events, each opening its own screen over the menu.
class Activity_MenuLogic final : public Logic<Activity_MenuControl> {
public:
    void updateView() override;
};

}  // namespace qf
