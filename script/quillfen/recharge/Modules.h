#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Recharge{"Recharge"};

}  // namespace qf::modules
