#pragma once

#include <string_view>
#include <vector>

#include "script/sheets/InitialRole.h"

// Conventions of the sheets that several features read.
namespace qf::sandbox {

/// The ids in a cell such as "101|102". Zeros, and pieces that are no number, are left out.
[[nodiscard]] std::vector<int> idList(std::string_view cell);

}  // namespace qf::sandbox
