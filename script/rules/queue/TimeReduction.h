#pragma once

#include <algorithm>

namespace qf {

/// Effect values count in ten-thousandths.
inline constexpr double kWholeEffect = 10000;

/// What is left of `time` after effects that add up to `reduction`; never less than 0.
[[nodiscard]] constexpr double reducedTime(double time, double reduction) {
    return std::max(time * (1 - reduction / kWholeEffect), 0.0);
}

}  // namespace qf
