#pragma once

#include <optional>

#include "script/mvc/framework/Module.h"

namespace qf::modules {

/// Opens on that tab, counted from 1.
inline constexpr Module<std::optional<int>> Shop{"Shop", placement::kAboveMenu};

}  // namespace qf::modules
