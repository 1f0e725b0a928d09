/*
 * Sends the typed gift code and shows how the server answered. The code is trimmed first, and only
 * a code with something left in it is sent.
 */
#include "script/quillfen/packs/logic/Packs_ActivationLogic.h"

#include "platform/widget/EditBox.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/Gift.h"
#include "script/quillfen/dialogs/Refusals.h"

namespace qf {

void Packs_ActivationLogic::onButton_tjClick() {
    // A pasted code often brings the spaces around it along.
    const std::string code = StringUtil::trim(view->TextField_1->text());
    // Nothing typed, or only spaces: the field's own placeholder serves as the hint, with its text
    // markers removed.
    if (code.empty()) {
        l_QvTipsLabel->alert(removeTextMarkers(view->TextField_1->placeholder()));
        return;
    }
    ask(CG_USE_GIFTCODE, {.giftcode = code}, &Packs_ActivationLogic::onTaken,
        &Packs_ActivationLogic::onRefused);
}

void Packs_ActivationLogic::onTaken() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_USE_GIFTCODE_0"), SHOWTYPE::UP);
    close();
}

// Does not close the panel or clear the field, so the code can be corrected and sent again.
void Packs_ActivationLogic::onRefused(const Refusal& refusal) {
    toastRefusal("CG_USE_GIFTCODE_", refusal);
}

}  // namespace qf
