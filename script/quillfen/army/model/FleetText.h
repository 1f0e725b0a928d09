#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/base/enum/Enum_Army.h"
#include "script/network/Long.h"

namespace qf {

/// A fleet's name as lists and the editor show it: with the word for a fleet, unless it holds that already.
[[nodiscard]] std::string fleetName(std::string_view name);

/// A fleet's number as the fleet list shows it: its place, from 1, among the player's own fleets in the order
/// of their forming, free or not. 0 for a fleet that is not among them.
[[nodiscard]] int fleetNumber(Long fleetId);

/// What a fleet is doing, in words.
[[nodiscard]] std::string stateText(std::optional<ArmyStateType> state);

}  // namespace qf
