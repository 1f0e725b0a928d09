/*
 * Fills one reward slot, or hides it when the item id cannot be used.
 */
#include "script/quillfen/activity/logic/RewardSlot.h"

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

void showReward(Packsios_itemControl& slot, double itemId, std::string_view count) {
    const auto item = static_cast<int>(itemId);
    // The comparison rejects an id that is not whole: 12.5 is cut to 12, which differs from it, so
    // the slot is hidden.
    const bool known = item == itemId && l_cfg2profile->item_Item_Use.hasRow(item);
    slot.node().setVisible(known);
    if (!known) return;
    slot.Image_2->setImage(Profile_Item::getItemIcon(item));
    slot.label_num->setText(std::string{count});
}

}  // namespace qf
