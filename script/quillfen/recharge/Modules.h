#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Recharge{"Recharge", placement::kAboveMenu};

}  // namespace qf::modules
