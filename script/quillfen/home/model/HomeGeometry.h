#pragma once

#include "platform/scene/Director.h"
#include "script/component/HomeBars.h"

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
    return areaBetweenBars().height - kSlotHeight / 2 - slot * kSlotHeight;
}

}  // namespace qf
