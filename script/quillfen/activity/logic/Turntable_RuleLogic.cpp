/*
 * Closes the rules window on a tap on its layer's background, and binds nothing when there is no
 * parent or background.
 */
#include "script/quillfen/activity/logic/Turntable_RuleLogic.h"

#include "script/framework/Tap.h"

namespace qf {

void Turntable_RuleLogic::updateView() {
    Node* layer = node().parent();
    Widget* background = layer ? findBackground(*layer) : nullptr;
    if (!background) return;
    background->setTouchable(true);
    bindTap(*background, {this, [this] { close(); }});
}

}  // namespace qf
