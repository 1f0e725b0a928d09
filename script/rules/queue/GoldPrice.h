#pragma once

#include <cmath>

#include "script/base/util/Number.h"
#include "script/network/Long.h"

namespace qf {

inline constexpr double kGoldPerSecond = 0.04;
/// A building's own card asks less for skipping its next step than the build list and the demolish dialog
/// do; the server takes that for the step, whichever of them sent it.
inline constexpr double kCardGoldPerSecond = 0.03;

/// What skipping a wait costs, rounded up.
[[nodiscard]] inline Long goldToSkip(double seconds, double goldPerSecond = kGoldPerSecond) {
    return floorToInt64(std::ceil(seconds * goldPerSecond));
}

}  // namespace qf
