#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

/// Buying diamonds.
inline constexpr Module<> Recharge{"Recharge", placement::kAboveMenu};

}  // namespace qf::modules
