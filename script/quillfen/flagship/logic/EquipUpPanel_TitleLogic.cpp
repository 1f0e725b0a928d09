/*
 * Turns the text key it is given into the heading's client text.
 */
#include "script/quillfen/flagship/logic/EquipUpPanel_TitleLogic.h"

#include "script/base/language/Lang.h"

namespace qf {

void EquipUpPanel_TitleLogic::updateView(const std::string& key) {
    view->Text_title->setText(l_lang->getClientText(key));
}

}  // namespace qf
