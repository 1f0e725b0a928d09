#pragma once

#include <optional>

#include "script/mvc/framework/Module.h"
#include "script/quillfen/enum/Enum_Task.h"

namespace qf::modules {

/// Opens on the missions of that kind, or else on the main ones.
inline constexpr Module<std::optional<TaskType>> Task{"Task"};

}  // namespace qf::modules
