/*
 * Fills one line of a card's contents with the chest item's name, its count and its picture, whose
 * path is built from l_itemPath.
 */
#include "script/quillfen/packs/logic/P_InterstellarWelfare_Item2Logic.h"

#include "script/base/GlobalConfig.h"
#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"

namespace qf {

void P_InterstellarWelfare_Item2Logic::updateView(const ChestItem& item) {
    view->label_name->setText(item.name);
    view->label_num->setText("x" + StringUtil::format(item.num));
    view->image_icon->setImage(picturePath(l_itemPath, item.icon));
}

}  // namespace qf
