/*
 * Draws one item or skill cell and keeps a copy of its fill, so that a tap can hand the same data
 * to the host's callback.
 */
#include "script/quillfen/bounty/logic/MapSP_ItemLogic.h"

#include "script/base/util/PicturePath.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

void MapSP_ItemLogic::updateView(const ItemCell& cell) {
    cell_ = cell;
    view->label_num->setText("x" + std::to_string(cell.num));
    view->image_itembg->setImage(cell.selected ? "image/panel/daoju_di_2.png" : "image/panel/daoju_di_1.png");
    // An item id takes precedence over a skill id. Items blank the name and skills write it; with
    // neither id, icon and name stay as they were.
    if (cell.itemId) {
        view->image_icon->setImage(Profile_Item::getItemIcon(*cell.itemId));
        view->Text_name->setText("");
    } else if (cell.skillId) {
        const auto& sheet = l_cfg2profile->skill_Skill;
        view->image_icon->setImage(picturePath("image/icon/skill/", sheet.getSkillIcon(*cell.skillId)));
        view->Text_name->setText(std::string{sheet.getSkillName(*cell.skillId)});
    }
}

void MapSP_ItemLogic::onImage_itembgClick() {
    cell_.selectCallback(cell_);
}

}  // namespace qf
