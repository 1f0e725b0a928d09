/*
 * Draws one material cell and keeps its held count in step with the bag. updateView stores the
 * cell and writes the fixed parts, then draw reads the count; a bag change repeats draw alone. A
 * tap on either button opens the merge pop-up for the same material.
 */
#include "script/quillfen/flagship/logic/EquipUpPanel_ItemLogic.h"

#include <algorithm>

#include "script/component/Theme.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/model/EquipSteps.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

void EquipUpPanel_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_UPDATE_ITEM, &EquipUpPanel_ItemLogic::onBagChanged);
}

void EquipUpPanel_ItemLogic::updateView(const MaterialCell& cell) {
    cell_ = cell;
    view->Image_icon->setImage(knownIcon(cell.itemId));
    view->label_num_fenmu_Copy->setText(Profile_Item::getItemName(cell.itemId));
    view->label_num_fenmu->setText(std::to_string(cell.need));
    view->Button_icon->setTouchable(!cell.inert);
    view->Button_18->setVisible(!cell.inert);
    draw();
}

// The colour follows the count both ways: a merged material turns it back from red.
void EquipUpPanel_ItemLogic::draw() {
    const int held = l_profile->item->getItemCount(cell_.itemId);
    view->label_num_fenzi->setText(std::to_string(held));
    // Red means strictly fewer than needed: with 5 needed, 4 held is red and 5 is not.
    view->label_num_fenzi->setColor(held < cell_.need ? theme::kBad : theme::kText);
}

void EquipUpPanel_ItemLogic::openMerge() {
    // Neither an inert cell nor item id 0 has a merge to open.
    if (cell_.inert || cell_.itemId == 0) return;
    openChild(modules::EquipUpPanel_Pop, {.itemId = cell_.itemId, .update = false});
}

void EquipUpPanel_ItemLogic::onBagChanged(const std::vector<ItemChange>& changes) {
    // One signal may list several items, so the cell redraws when its own id is among them.
    if (!cell_.inert && std::ranges::find(changes, cell_.itemId, &ItemChange::itemId) != changes.end())
        draw();
}

}  // namespace qf
