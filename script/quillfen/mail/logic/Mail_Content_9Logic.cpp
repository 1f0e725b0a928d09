/*
 * Fills an item row from its id, with a count that reads "x0" when none is given.
 */
#include "script/quillfen/mail/logic/Mail_Content_9Logic.h"

#include "script/stores/Profile_Item.h"

namespace qf {

void Mail_Content_9Logic::updateView(const ItemRowArgs& row) {
    view->Image_item->setImage(Profile_Item::getItemIcon(row.id));
    view->Text_item->setText(Profile_Item::getItemName(row.id) + " x" + row.num.value_or("0"));
}

}  // namespace qf
