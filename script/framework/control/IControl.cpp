#include "script/framework/control/IControl.h"

#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"

namespace qf {

Size IControl::getContentSize() const {
    const Size own = node_.size();
    if (own.width > 0 || own.height > 0 || node_.children().empty()) return own;
    return node_.children().front()->size();
}

void IControl::reportOpened(double delay) {
    // A timer of the node: it ends if the screen leaves the scene first.
    node_.after(delay, [this] { l_framework->emit(g_signal_Panel_Opened, name_); });
}

}  // namespace qf
