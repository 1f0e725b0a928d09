#pragma once

#include "platform/core/Geometry.h"
#include "script/settings/Config.h"

namespace qf {

/// The heights between which the screens are designed to hold, at the design width.
inline constexpr double kShortestScreen = 960;
inline constexpr double kTallestScreen = 1400;

/// The screen in design units for a frame of this many pixels. A fixed side keeps its length and the other
/// follows the frame's shape, so that the design fills the frame exactly. A fixed width gives a height from
/// kShortestScreen to kTallestScreen; a frame of a shape outside that is banded.
[[nodiscard]] Size designSize(const Config& config, Size frame);

}  // namespace qf
