#include "script/quillfen/packs/logic/P_InterstellarWelfare_Item2Logic.h"

#include "script/base/util/StringUtil.h"

namespace qf {

void P_InterstellarWelfare_Item2Logic::updateView(const ChestItem& item) {
    view->label_name->setText(item.name);
    view->label_num->setText("x" + StringUtil::format(item.num));
    view->image_icon->setImage("image/icon/item/" + item.icon + ".png");
}

}  // namespace qf
