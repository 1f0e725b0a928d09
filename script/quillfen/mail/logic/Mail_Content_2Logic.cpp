/*
 * Shows a resource as a picture and two texts, in one of two forms that depend on whether row.have
 * is set.
 */
#include "script/quillfen/mail/logic/Mail_Content_2Logic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/Theme.h"

namespace qf {

void Mail_Content_2Logic::updateView(const ResourceRowArgs& row) {
    const ResourceLook look = resourceLook(row.rtype, row.numbering);
    const std::string name = l_lang->getClientText(look.nameKey);
    view->Image_icon_1->setImage(look.icon);
    // Here the held amount joins the name, and the value column takes row.pro.
    if (row.have) {
        view->Text_name_1->setText(name + l_lang->getClientText("PUBLIC_COLON") + *row.have);
        view->Text_value_1->setText(row.pro.value_or(""));
        return;
    }
    view->Text_name_1->setText(name);
    const std::string amount = row.num.value_or("");
    view->Text_value_1->setText(amount);
    const auto number = toNumber(amount);
    // An amount such as "-200" turns red; text that is no number keeps its colour.
    if (number && *number < 0) view->Text_value_1->setColor(Color::rgb(0xff0000));
}

}  // namespace qf
