#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Alliance_Donate{"Alliance_Donate"};
inline constexpr Module<> Alliance_Menu{"Alliance_Menu"};
inline constexpr Module<> Alliance_Nothing{"Alliance_Nothing"};

}  // namespace qf::modules
