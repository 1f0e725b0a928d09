/*
 * Fills a line of a day's chest with the picture and name looked up by item id.
 */
#include "script/quillfen/packs/logic/PacksSeven_ItemLogic.h"

#include "script/stores/Profile_Item.h"

namespace qf {

void PacksSeven_ItemLogic::updateView(const int& itemId) {
    view->image_icon->setImage(Profile_Item::getItemIcon(itemId));
    view->label_name->setText(Profile_Item::getItemName(itemId));
}

}  // namespace qf
