#pragma once

#include <optional>

#include "script/mvc/framework/Module.h"

namespace qf::modules {

/// Opens on that tab, counted from 1.
inline constexpr Module<std::optional<int>> Shop{"Shop", placement::kAboveMenu};
/// Sells the offer of that `Shop_Shop` row.
inline constexpr Module<int> Shop_Info{"Shop_Info", placement::kDialog};

}  // namespace qf::modules
