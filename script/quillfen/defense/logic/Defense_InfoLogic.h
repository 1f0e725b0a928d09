#pragma once

#include "script/quillfen/defense/control/Defense_InfoControl.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The info panel of the defense building: its queue, and a grid of every defense template.
class Defense_InfoLogic final : public PartLogic<Defense_InfoControl, BuildingData> {
public:
    void addSlot() override;
    void updateView(const BuildingData& /*building*/) override { fill(); }

private:
    void fill();
};

}  // namespace qf
