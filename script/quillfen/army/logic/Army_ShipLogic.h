#pragma once

#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_ShipControl.h"

namespace qf {

/// One of the fleet editor's stack slots: the design's picture, name and count, or a sight on the slot where
/// a further stack may go. A tap opens the ship picker, unless the fleet is away, has no flagship, or no
/// ship that it may take is at rest.
class Army_ShipLogic final : public PartLogic<Army_ShipControl, FleetSlotArgs> {
public:
    void updateView(const FleetSlotArgs& slot) override;

    /// Every tap target of the slot's layout calls it: the plus, either line's caption and the filled slot.
    void onEditShip();

private:
    FleetSlotArgs info_;
};

}  // namespace qf
