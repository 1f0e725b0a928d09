#pragma once

#include <optional>

#include "script/base/enum/Enum_Army.h"
#include "script/quillfen/unionArmy/Modules.h"
#include "script/quillfen/unionArmy/control/Alliance_Army_FlagShipControl.h"

namespace qf {

/// The alliance editor's flagship slot: the flagship's picture and name, or a sight on an empty slot, also
/// for a flagship that the store lacks. A tap opens the picker on the flagships, unless the slot's fleet is
/// away.
class Alliance_Army_FlagShipLogic final : public PartLogic<Alliance_Army_FlagShipControl, AllianceFleetSlot> {
public:
    void updateView(const AllianceFleetSlot& slot) override;

    /// What a tap on the slot does, on any of its parts.
    void onEditFlagShip();

private:
    AllianceFleetSlot slot_;
    std::optional<ArmyStateType> flag_;
};

}  // namespace qf
