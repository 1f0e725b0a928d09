#pragma once

#include <vector>

#include "script/mvc/instance/model/profile/BuildingData.h"
#include "script/quillfen/tech/control/BuildingTechInfoControl.h"

namespace qf {

struct OpenTechBackMessage;
class TechListItemControl;

/// The info panel of a lab: a tile for each group of its tree, locked until the server names it open.
class BuildingTechInfoLogic final : public PartLogic<BuildingTechInfoControl, BuildingData> {
public:
    void addSlot() override;
    void updateView(const BuildingData& building) override;

    /// The tiles in their order; a tile's position counts from 1.
    [[nodiscard]] const std::vector<TechListItemControl*>& tiles() const { return tiles_; }

private:
    void ChangeClockState(const OpenTechBackMessage& message);

    std::vector<TechListItemControl*> tiles_;
};

}  // namespace qf
