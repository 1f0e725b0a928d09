#pragma once

#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_FlagShipControl.h"

namespace qf {

/// The fleet editor's flagship slot: the flagship's picture and name, or a sight on an empty slot. A tap
/// opens the flagship picker, while the fleet is at home and some flagship is free.
class Army_FlagShipLogic final : public PartLogic<Army_FlagShipControl, FleetSlotArgs> {
public:
    void updateView(const FleetSlotArgs& slot) override;

    /// What a tap on the slot does, on any of its parts.
    void onEditFlagShip();

private:
    FleetSlotArgs info_;
    std::optional<ArmyStateType> flag_;
};

}  // namespace qf
