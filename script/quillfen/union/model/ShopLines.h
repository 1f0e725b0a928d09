#pragma once

#include <vector>

#include "script/rules/union/Economy.h"

namespace qf {

/// The goods of the alliance shop by their row keys, in ascending order, and two to a line.
[[nodiscard]] std::vector<std::vector<int>> shopLines(std::vector<int> keys);

}  // namespace qf
