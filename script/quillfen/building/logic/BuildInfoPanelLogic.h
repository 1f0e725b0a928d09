#pragma once

#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/control/BuildInfoPanelControl.h"

namespace qf {

/// The details panel: the card that builds or upgrades, over all that the step needs.
class BuildInfoPanelLogic final : public Logic<BuildInfoPanelControl, BuildingData> {
public:
    void setView() override;
    void updateView(const BuildingData& building) override;
};

}  // namespace qf
