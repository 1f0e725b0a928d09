/*
 * Shows a map's icon, using the id it is filled with directly as an item id.
 */
#include "script/quillfen/bounty/logic/BountyMap_ItemLogic.h"

#include "script/stores/Profile_Item.h"

namespace qf {

void BountyMap_ItemLogic::updateView(const int& mapId) {
    view->Image_Ship->setImage(Profile_Item::getItemIcon(mapId));
}

}  // namespace qf
