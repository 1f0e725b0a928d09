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
    if (std::exchange(redrawPending_, true)) return;
    after(0, [this] {
        redrawPending_ = false;
        redraw_();
    });
}

}  // namespace qf
