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

    void onImage_RegterClick() { onEditShip(); }
    void onImage_AlertClick() { onEditShip(); }
    void onImage_Alert_2Click() { onEditShip(); }
    void onPanel_2Click() { onEditShip(); }

private:
    void onEditShip();

    FleetSlotArgs info_;
};

}  // namespace qf
