/*
 * Turns a refused request into a failure toast, and returns before looking up a text if the link
 * was lost.
 */
#include "script/quillfen/dialogs/Refusals.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"

namespace qf {

void toastRefusal(std::string_view keyPrefix, const Refusal& refusal) {
    if (refusal.linkLost()) return;
    l_QvTipsLabel->alert(l_lang->getResultText(keyPrefix, refusal.result), SHOWTYPE::DOWN);
}

}  // namespace qf
