/*
 * Labels the marker and sets it bobbing without end: 20 units down in one second and 20 up in the
 * next, so each two-second round ends where it began and the marker does not drift.
 */
#include "script/quillfen/union/logic/Alliance_NumberLogic.h"

#include "script/base/language/Lang.h"

namespace qf {

void Alliance_NumberLogic::updateView() {
    constexpr double kSeconds = 1;
    constexpr double kDip = 20;
    view->Text_number->setText(l_lang->getClientText("Alliance_NumberLogic_ME"));
    view->Image_weizhi->run(
        act::forever(act::sequence(act::moveBy(kSeconds, {0, -kDip}), act::moveBy(kSeconds, {0, kDip}))));
}

}  // namespace qf
