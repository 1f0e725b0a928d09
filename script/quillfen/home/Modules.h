#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> HomeBottom{"HomeBottom"};
inline constexpr Module<> HomeTop{"HomeTop"};
inline constexpr Module<> HomeMain{"HomeMain"};

}  // namespace qf::modules
