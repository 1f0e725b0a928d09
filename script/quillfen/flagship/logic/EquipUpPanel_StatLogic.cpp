/*
 * Writes a figure's caption with its present value, and the gain beside it: 100 now and 120 after
 * makes a gain of 20.
 */
#include "script/quillfen/flagship/logic/EquipUpPanel_StatLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"

namespace qf {

void EquipUpPanel_StatLogic::updateView(const EquipGain& gain) {
    view->label_param->setText(l_lang->getClientText(gain.key) + l_lang->getClientText("PUBLIC_COLON") +
                               numberText(gain.now));
    view->label_add->setText("+" + numberText(std::max(gain.after - gain.now, 0.0)));
}

}  // namespace qf
