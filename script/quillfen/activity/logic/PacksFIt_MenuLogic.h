#pragma once

#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/PacksFIt_MenuControl.h"

namespace qf {

/// The two ranking activities, the battle ranking first. Each asks its switch when it is chosen.
class PacksFIt_MenuLogic final : public Logic<PacksFIt_MenuControl> {
public:
    void updateView() override;
};

}  // namespace qf
