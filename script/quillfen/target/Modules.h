#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Target_Menu{"Target_Menu"};

}  // namespace qf::modules
