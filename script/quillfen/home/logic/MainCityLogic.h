#pragma once

#include "script/framework/control/BaseLogic.h"
#include "script/quillfen/building/logic/BuildingLogic.h"
#include "script/quillfen/home/control/MainCityControl.h"

namespace qf {

/// What is on the city's map. It keeps each slot bound to the building that the store has for it.
class MainCityLogic final : public PartLogic<MainCityControl> {
public:
    void addSlot() override;
    void updateView() override;

    /// The buildings' name plates, on screen.
    [[nodiscard]] std::vector<Rect> plates() const;
    /// The command centre with its plate, on screen; empty while none stands.
    [[nodiscard]] Rect commandCentre() const;

private:
    void updateBuildingList();
    void updateBuilding(const Shared<BuildingRecord>& record);
    void checkCanUpdate();

    void bindSlot(const BuildingRecord& record);
    /// Null when the city has no such slot.
    [[nodiscard]] BuildingLogic* slot(int slotId) const;
};

}  // namespace qf
