/*
 * Adds names and icons from the item rules to the bare rewards of a chest. A caller that has only
 * the chest item first gets its row of contents from chestContentsOf and passes that to
 * chestItems.
 */
#include "script/quillfen/packs/model/ChestItems.h"

#include "script/quillfen/packs/model/ChestRewards.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

std::vector<ChestItem> chestItems(int effectId) {
    std::vector<ChestItem> items;
    for (const RewardEntry& reward : chestRewards(effectId)) {
        const int itemId = reward.itemId.value_or(0);
        items.push_back({.itemId = itemId,
                         .name = Profile_Item::getItemName(itemId),
                         .num = reward.num,
                         .icon = std::string{l_cfg2profile->item_Item_Use.getItemIcon(itemId)}});
    }
    return items;
}

int chestContentsOf(int chestItemId) {
    return l_cfg2profile->item_Item_Use.getEffectValue1A<int>(chestItemId);
}

}  // namespace qf
