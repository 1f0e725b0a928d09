#pragma once

#include "script/quillfen/unionArmy/Modules.h"
#include "script/quillfen/unionArmy/control/Alliance_Army_ShipControl.h"

namespace qf {

/// An empty stack slot of the alliance editor, with the sight and the look of its place. A tap opens the
/// picker on the ship designs.
class Alliance_Army_ShipLogic final : public PartLogic<Alliance_Army_ShipControl, AllianceFleetSlot> {
public:
    /// The layout is the fleet editor's slot's, whose name its root bears.
    void setView() override;
    void updateView(const AllianceFleetSlot& slot) override;

    /// Every tap target of the slot's layout calls it: the plus, either line's caption and the filled slot.
    void onEditShip();

private:
    AllianceFleetSlot slot_;
};

}  // namespace qf
