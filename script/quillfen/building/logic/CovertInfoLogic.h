#pragma once

#include "script/quillfen/building/control/CovertInfoControl.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The info panel of the vault: how much of each resource it keeps from raiders.
class CovertInfoLogic final : public PartLogic<CovertInfoControl, BuildingData> {
public:
    void updateView(const BuildingData& vault) override;
};

}  // namespace qf
