#pragma once

#include "platform/scene/Node.h"

// How bars and buttons get out of the way and come back.
namespace qf {

inline constexpr double kQuickSlide = 0.15;
inline constexpr double kSlowSlide = 0.2;

/// Ends the node's earlier slide, and none of its timers. With no seconds, it is there at once.
inline void slideTo(Node& node, Vec2 place, double seconds, Ease ease = Ease::Linear) {
    constexpr int kSlideTag = 1;
    node.stopActions(kSlideTag);
    if (seconds > 0) {
        node.run(act::moveTo(seconds, place, ease), kSlideTag);
    } else {
        node.setPosition(place);
    }
}

}  // namespace qf
