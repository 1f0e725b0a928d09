#pragma once

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"

// Where the home screen's shortcuts go. Heights count from the top of the bottom bar.
namespace qf {

/// Inside the right edge, or slid out beyond it.
[[nodiscard]] inline double columnX(bool shown) {
    constexpr double kFromEdge = 60;
    return l_director->screenSize().width + (shown ? -kFromEdge : kFromEdge);
}

/// Slots count from 0, downwards from the top bar.
[[nodiscard]] inline double columnSlotY(int slot) {
    constexpr double kSlotHeight = 100;
    const double top =
        l_director->screenSize().height - l_global->HOME_BOTTOM_HEIGHT - l_global->HOME_TOP_HEIGHT;
    return top - kSlotHeight / 2 - slot * kSlotHeight;
}

}  // namespace qf
