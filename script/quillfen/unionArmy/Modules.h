#pragma once

#include <optional>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/framework/Module.h"
#include "script/stores/ArmyRecord.h"

namespace qf {

/// A slot of the alliance fleet editor, handed on unchanged to the picker that it opens.
struct AllianceFleetSlot {
    /// The fleet's, for the flagship slot of an editor opened on one.
    std::optional<Long> id;
    /// The slot's flagship; none while none is chosen.
    std::optional<Long> heroId;
    /// The flagship slot's: the picker opens on the flagships.
    bool isHero = false;
    /// The editor's, where it has no fleet: takes the flagship that the player confirms.
    Callback<void(Long)> heroCallBack;
    /// A ship slot's place, from 1 to 6.
    int index = 0;
};

namespace modules {

/// A fleet laid out around a flagship, with its figures, to try a line-up.
/// A second fleet editor, which lays a fleet out around the flagship chosen for it and sends nothing. With a
/// fleet it shows that fleet's flagship; without one the flagship may be chosen again and again.
inline constexpr Module<Shared<ArmyRecord>> Alliance_Army_create{"Alliance_Army_create",
                                                                 placement::kAboveMenu};
/// The player's free flagships, or the ship designs with ships at rest by class, for a slot of that editor.
/// Title: Choose, or {flagship} Lv.{level} once a flagship is picked
inline constexpr Module<AllianceFleetSlot> Alliance_Army_selectShip{"Alliance_Army_selectShip"};

}  // namespace modules
}  // namespace qf
