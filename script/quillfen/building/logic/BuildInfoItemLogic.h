#pragma once

#include "script/quillfen/building/control/BuildInfoItemControl.h"
#include "script/quillfen/building/model/BuildOrder.h"

namespace qf {

/// One card of the build list: a kind that could stand on the slot, and either its build button or why not.
class BuildInfoItemLogic final : public PartLogic<BuildInfoItemControl, BuildingData> {
public:
    void addSlot() override;
    void removeSlot() override { order_.abandon(); }
    void updateView(const BuildingData& building) override;

    void onInfobtn_1Click() { order_.placeOnQueue(building_); }
    void onBuildbtn_1Click() { order_.placeForGold(building_, price_); }
    void onBuildbtn_4Click() { order_.placeForGold(building_, price_); }
    void onInfobtn_4Click() const;

private:
    void draw();
    void onDemolished() { order_.showDone(); }

    BuildingData building_;
    Long price_ = 0;
    BuildOrder order_{*this};
};

}  // namespace qf
