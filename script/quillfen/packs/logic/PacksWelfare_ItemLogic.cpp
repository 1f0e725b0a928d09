/*
 * Fills a reward tile with name, count and picture; a tile with an item id uses that item's
 * picture and ignores its icon.
 */
#include "script/quillfen/packs/logic/PacksWelfare_ItemLogic.h"

#include "script/base/util/StringUtil.h"
#include "script/stores/Profile_Item.h"

namespace qf {

void PacksWelfare_ItemLogic::updateView(const RewardTile& tile) {
    view->label_name->setText(tile.name);
    view->label_num->setText("x " + StringUtil::format(tile.num));
    view->image_icon->setImage(tile.itemId ? Profile_Item::getItemIcon(*tile.itemId) : tile.icon);
}

}  // namespace qf
