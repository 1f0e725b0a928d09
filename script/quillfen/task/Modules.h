#pragma once

#include <optional>

#include "script/base/enum/Enum_Task.h"
#include "script/mvc/framework/Module.h"

namespace qf::modules {

/// Opens on the missions of that kind, or else on the main ones.
inline constexpr Module<std::optional<TaskType>> Task{"Task"};

}  // namespace qf::modules
