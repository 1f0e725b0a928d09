#pragma once

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"

namespace qf {

/// What the top bar and the bottom bar leave of the screen.
[[nodiscard]] inline Size areaBetweenBars() {
    const Size screen = l_director->screenSize();
    return {screen.width, screen.height - l_global->HOME_TOP_HEIGHT - l_global->HOME_BOTTOM_HEIGHT};
}

/// Raises a pop-up above the bottom bar: `root` rises by the bar and `backdrop` covers what the bar leaves
/// of the screen. Returns the backdrop's size.
inline Size raiseAboveBottomBar(Node& root, Node& backdrop) {
    const double bottom = l_global->HOME_BOTTOM_HEIGHT;
    root.setPosition({root.position().x, root.position().y + bottom});
    const Size left{root.size().width, root.size().height - bottom};
    backdrop.setSize(left);
    backdrop.setPosition({0, 0});
    return left;
}

/// Raises a pop-up above the bottom bar, as above, and centres `card` on its backdrop.
inline void placeAboveBottomBar(Node& root, Node& backdrop, Node& card) {
    const Size left = raiseAboveBottomBar(root, backdrop);
    card.setPosition({(left.width - card.size().width) / 2, (left.height - card.size().height) / 2});
}

}  // namespace qf
