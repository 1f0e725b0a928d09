#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Target_Menu{"Target_Menu", placement::kBetweenBars};

}  // namespace qf::modules
