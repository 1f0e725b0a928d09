#pragma once

#include "script/component/CountSlider.h"
#include "script/quillfen/repair/control/Repair_PopControl.h"
#include "script/quillfen/repair/model/RepairOrder.h"

namespace qf {

/// The sheet over the bottom bar in which the player chooses how many ships to repair. It is no panel, so
/// the building panel under it stays current.
class Repair_PopLogic final : public Logic<Repair_PopControl, Records<RepairRecord>> {
public:
    void setView() override;
    void updateView(const Records<RepairRecord>& picked) override;

    void onButton_ShipClick() { gotoRepairShip(RepairType::Queued); }
    void onButton_NowShipClick() { gotoRepairShip(RepairType::Instant); }

    /// The chosen count.

private:
    void setNum(Long count);
    void gotoRepairShip(RepairType type);

    RepairOrder order_;
    CountSlider count_;
};

}  // namespace qf
