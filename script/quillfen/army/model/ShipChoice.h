#pragma once

#include <optional>
#include <set>

#include "script/stores/ArmyRecord.h"
#include "script/stores/TemplateRecord.h"
#include "script/stores/Tools.h"

namespace qf {

/// The ship classes that a stack slot offers, from 1 to 4.
inline constexpr int kFirstShipKind = 1;
inline constexpr int kLastShipKind = 4;

/// The designs of which a fleet holds ships already; a fleet that the server does not know holds none.
[[nodiscard]] std::set<Long> takenDesigns(const ArmyRecord* fleet);

/// A design that a new stack of the fleet may take: not held by it yet, and with ships at rest.
[[nodiscard]] bool isEligible(const TemplateRecord& design, const std::set<Long>& taken);

/// Whether a class has a design that a new stack may take.
[[nodiscard]] bool hasEligibleDesign(int shipKind, KJ_TYPE whose, const std::set<Long>& taken);

/// Why an empty slot cannot be filled, if it cannot.
enum class EmptySlotRefusal { None, TonnageLimit, NoFreeShips };

/// `tonnageLeft` is what the fleet may still take, or nothing for a fleet that the server does not know.
/// A design that fits lifts the tonnage refusal whether or not it has ships at rest.
[[nodiscard]] EmptySlotRefusal checkEmptySlot(KJ_TYPE whose, const std::set<Long>& taken,
                                              std::optional<double> tonnageLeft);

}  // namespace qf
