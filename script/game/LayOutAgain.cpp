#include "script/game/LayOutAgain.h"

#include <cmath>

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"

namespace qf {

void layOutAgain() {
    l_global->MAIN_PANEL_HEIGHT = mainPanelHeight(l_director->screenSize().height);
    l_command->followScreen();
}

}  // namespace qf
