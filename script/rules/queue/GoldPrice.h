#pragma once

#include <cmath>

#include "script/base/util/Number.h"
#include "script/network/Long.h"

namespace qf {

inline constexpr double kGoldPerSecond = 0.04;

/// What skipping a wait costs, rounded up.
[[nodiscard]] inline Long goldToSkip(double seconds, double goldPerSecond = kGoldPerSecond) {
    return floorToInt64(std::ceil(seconds * goldPerSecond));
}

}  // namespace qf
