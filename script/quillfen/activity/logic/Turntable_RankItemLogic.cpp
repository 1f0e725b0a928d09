/*
 * Takes the icon and its background from the same item id, so that the two match.
 */
#include "script/quillfen/activity/logic/Turntable_RankItemLogic.h"

#include "script/stores/Profile_Item.h"

namespace qf {

void Turntable_RankItemLogic::updateView(const int& itemId) {
    view->Image_29->setImage(Profile_Item::getItemIcon(itemId));
    view->Sprite_DB->setImage(Profile_Item::getItemBgIcon(itemId));
}

}  // namespace qf
