#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Friends_Chat{"Friends_Chat"};

}  // namespace qf::modules
