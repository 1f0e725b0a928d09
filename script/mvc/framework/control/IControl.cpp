/*
 * Measures a control by its node, or by the first child when neither dimension is positive.
 */
#include "script/mvc/framework/control/IControl.h"

namespace qf {

Size IControl::getContentSize() const {
    const Size own = node_.size();
    if (own.width > 0 || own.height > 0 || node_.children().empty()) return own;
    return node_.children().front()->size();
}

}  // namespace qf
