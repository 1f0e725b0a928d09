#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Friends_List{"Friends_List", placement::kAboveMenu};

}  // namespace qf::modules
