#pragma once

#include "script/mvc/instance/model/profile/BuildingData.h"
#include "script/quillfen/building/control/CovertInfoControl.h"

namespace qf {

/// The info panel of the vault: how much of each resource it keeps from raiders.
class CovertInfoLogic final : public PartLogic<CovertInfoControl, BuildingData> {
public:
    void updateView(const BuildingData& vault) override;
};

}  // namespace qf
