#include "script/mvc/framework/control/BaseLogic.h"

#include <utility>

#include "script/mvc/framework/Framework.h"
#include "script/mvc/framework/Screens.h"

namespace qf {

void BaseLogic::close() {
    if (Screens* screens = l_framework->screens()) screens->destoryModule(moduleName());
}

void BaseLogic::goBack() {
    close();
    l_framework->popPanel();
}

void BaseLogic::closeAll() {
    close();
    l_framework->closeAllPanel();
}

void BaseLogic::scheduleRedraw() {
    // The timer's own state, not a flag: a timer that was stopped with the node's actions is no longer
    // active.
    if (pendingRedraw_.active()) return;
    pendingRedraw_ = after(0, [this] { redraw_(); });
}

}  // namespace qf
