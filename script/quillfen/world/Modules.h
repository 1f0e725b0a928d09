#pragma once

#include <optional>

#include "script/mvc/framework/Module.h"

namespace qf::modules {

/// Opens on the galaxy of that id, or else on the home star.
inline constexpr Module<std::optional<int>> World{"World"};
/// The player's fleets on the move.
inline constexpr Module<> Ship_March{"Ship_March"};

}  // namespace qf::modules
