#pragma once

#include <cstddef>
#include <optional>

#include "platform/core/Shared.h"
#include "script/framework/Module.h"
#include "script/stores/ArmyRecord.h"
#include "script/stores/Tools.h"

namespace qf {

/// A fleet in a list of fleets: the record, its place in the list (from 0) and whose fleet it is.
struct FleetRow {
    Shared<ArmyRecord> army;
    std::optional<std::size_t> index;
    KJ_TYPE kind = KJ_TYPE::Own;
};

/// What the fleet editor opens on: an existing fleet, or, without one, a new fleet of that kind.
struct FleetEditorArgs {
    Shared<ArmyRecord> army;
    KJ_TYPE kind = KJ_TYPE::Own;
};

/// A slot of the fleet editor, handed on to the picker that it opens. A fleet that the server does not know
/// yet has no `id`; one without a flagship has no `heroId`.
struct FleetSlotArgs {
    std::optional<Long> id;
    std::optional<Long> heroId;
    /// The stack in this slot; none for an empty one.
    std::optional<ShipStack> soldier;
    /// The stack slot, from 1 to 5; 0 for the flagship's.
    int index = 0;
    KJ_TYPE kind = KJ_TYPE::Own;
};

namespace modules {

/// The fleet list: the player's own, or the alliance's.
inline constexpr Module<KJ_TYPE> Army{"Army"};
/// The alliance's fleets.
/// The same list under the name by which the alliance's screens know it.
inline constexpr Module<KJ_TYPE> Alliance_Union{"Alliance_Union"};
/// A fleet's row: name, flagship, tonnage, state and place. 608 x 136.
/// Reached: a row of the fleet list (`Army`)
inline constexpr Part<FleetRow> Army_Item{"Army_Item"};
/// The row at a list's end that starts a new fleet of the kind. 608 x 96.
inline constexpr Part<KJ_TYPE> Army_newFleet{"Army_newFleet"};
/// The actions that fit a fleet's state, below its row.
/// 608 x 112. Built under its host's name (adoptPart), its dialogs belong to the host, so that a rebuild of
/// the list does not drop them.
/// Reached: a tap on a fleet's row in the fleet list (`Army`)
inline constexpr Part<FleetRow> Army_itemMenu{"Army_itemMenu"};
/// The fleet editor: flagship, stacks, figures and name.
inline constexpr Module<FleetEditorArgs> Army_create{"Army_create"};
/// The free flagships that may lead a fleet.
inline constexpr Module<FleetSlotArgs> Army_selectFlagShip{"Army_selectFlagShip"};
/// The designs that may fill a stack slot, and the count.
/// Title: {design}
inline constexpr Module<FleetSlotArgs> Army_selectShip{"Army_selectShip"};

}  // namespace modules
}  // namespace qf
