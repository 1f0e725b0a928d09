#pragma once

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"

namespace qf {

/// What the top bar and the bottom bar leave of the screen.
[[nodiscard]] inline Size areaBetweenBars() {
    const Size screen = l_director->screenSize();
    return {screen.width, screen.height - l_global->HOME_TOP_HEIGHT - l_global->HOME_BOTTOM_HEIGHT};
}

}  // namespace qf
