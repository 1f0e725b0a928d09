#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/base/enum/Enum_Army.h"

namespace qf {

/// A fleet's name as lists and the editor show it: with the word for a fleet, unless it holds that already.
[[nodiscard]] std::string fleetName(std::string_view name);

/// What a fleet is doing, in words.
[[nodiscard]] std::string stateText(std::optional<ArmyStateType> state);

}  // namespace qf
