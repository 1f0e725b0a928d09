/*
 * Takes the director's current screen size, stores the main panel height worked out from it, and
 * only then has the command refit the open screens.
 */
#include "script/game/LayOutAgain.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"

namespace qf {

void layOutAgain() {
    const Size screen = l_director->screenSize();
    l_global->MAIN_PANEL_HEIGHT = mainPanelHeight(screen.height);
    l_command->followScreen();
    log::debug("laid out again for {}x{}", screen.width, screen.height);
}

}  // namespace qf
