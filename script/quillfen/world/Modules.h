#pragma once

#include <optional>

#include "script/mvc/framework/Module.h"

namespace qf::modules {

/// Opens on the galaxy of that id, or else on the home star.
inline constexpr Module<std::optional<int>> World{"World"};

}  // namespace qf::modules
