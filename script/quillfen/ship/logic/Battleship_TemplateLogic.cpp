/*
 * Fills one cell of a shipyard's list and opens the production panel on a tap. updateView turns
 * the entry into a design and keeps it, so the tap passes on the same one that is shown.
 */
#include "script/quillfen/ship/logic/Battleship_TemplateLogic.h"

#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/framework/command/Command.h"

namespace qf {

void Battleship_TemplateLogic::updateView(const YardEntry& entry) {
    design_ = yardDesign(entry);
    view->Text_8->setVisible(design_.islock);
    view->Text_Name->setText(design_.templateName);
    view->Text_Combat->setText(numberText(design_.Combat_Power));
    view->Sprite_Icon->setImage(picturePath("image/ship/", design_.Parts_Icon));
    view->Sprite_Icon->setGray(design_.islock);
    // Ships owned are the free ones plus those in use; a missing FreeNum counts as 0.
    view->Text_3->setText(std::to_string(design_.ship.FreeNum.value_or(0) + design_.ship.UseNum));

    const std::vector<CounterIcon> icons = counterIcons(design_);
    // Walks the layout's slots, not the icons. With 2 icons and 3 slots the third is hidden, and
    // icons beyond the last slot are not shown. The other three image lists need at least as many
    // entries as this one.
    for (std::size_t slot = 0; slot < view->all_Image_kezhi_di().size(); ++slot) {
        const bool filled = slot < icons.size();
        view->all_Image_kezhi_di()[slot]->setVisible(filled);
        view->all_Image_kezhi_wuqi()[slot]->setVisible(filled);
        view->all_Image_kezhi_jiantou()[slot]->setVisible(filled);
        view->all_Image_kezhi_chuanti()[slot]->setVisible(filled);
        if (!filled) continue;
        view->all_Image_kezhi_wuqi()[slot]->setImage(icons[slot].weapon);
        view->all_Image_kezhi_wuqi()[slot]->setFlippedX(icons[slot].mirrored);
        view->all_Image_kezhi_chuanti()[slot]->setImage(icons[slot].target);
    }
}

void Battleship_TemplateLogic::onButton_1Click() {
    l_command->createModule(modules::Ship_Production, design_);
}

}  // namespace qf
