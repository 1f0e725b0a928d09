#include "script/mvc/framework/control/BaseLogic.h"

#include <utility>

#include "script/mvc/framework/Framework.h"
#include "script/mvc/framework/Screens.h"

namespace qf {

void BaseLogic::close() {
    if (Screens* screens = l_framework->screens()) screens->destoryModule(moduleName());
}

void BaseLogic::goBack() {
    // A panel that is still popping in has not hidden the one below, which is still the current one: going
    // back from it must not pop that one off the stack.
    const bool current = l_framework->panel() == control_;
    close();
    if (current) l_framework->popPanel();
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
