#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> VIP{"VIP"};

}  // namespace qf::modules
