#pragma once

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"

namespace qf {

/// What the top bar and the bottom bar leave of the screen.
[[nodiscard]] inline Size areaBetweenBars() {
    const Size screen = l_director->screenSize();
    return {screen.width, screen.height - l_global->HOME_TOP_HEIGHT - l_global->HOME_BOTTOM_HEIGHT};
}

/// Lays a pop-up out above the bottom bar: `root` rises by the bar, `backdrop` covers what is left of it,
/// and `card` is centred on the backdrop.
inline void placeAboveBottomBar(Node& root, Node& backdrop, Node& card) {
    const double bottom = l_global->HOME_BOTTOM_HEIGHT;
    root.setPosition({root.position().x, root.position().y + bottom});
    const Size screen = root.size();
    backdrop.setSize({screen.width, screen.height - bottom});
    backdrop.setPosition({0, 0});
    card.setPosition(
        {(screen.width - card.size().width) / 2, (screen.height - bottom - card.size().height) / 2});
}

}  // namespace qf
