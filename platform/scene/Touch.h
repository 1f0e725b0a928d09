#pragma once

#include "platform/core/Geometry.h"

namespace qf {

/// A finger that has strayed this far from where it began is dragging, and taps nothing.
inline constexpr double kDragSlop = 10;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One event of one finger. Points are in scene coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 point;
    Vec2 previous;
    Vec2 start;

    [[nodiscard]] bool finished() const {
        return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    }
};

}  // namespace qf
