#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Guide{"Guide"};

}  // namespace qf::modules
