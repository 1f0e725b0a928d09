#pragma once

#include "platform/core/Geometry.h"
#include "res/script/Config.h"

namespace qf {

/// The screen in design units for a frame of this many pixels. A fixed side keeps its length and the other
/// follows the frame's shape, so that the design fills the frame exactly.
[[nodiscard]] Size designSize(const Config& config, Size frame);

}  // namespace qf
