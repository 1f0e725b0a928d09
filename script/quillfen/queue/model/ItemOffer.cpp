/*
 * Looks up in the configuration sheets which items can be offered and at what price, keeping
 * nothing between calls.
 */
#include "script/quillfen/queue/model/ItemOffer.h"

#include <algorithm>

#include "script/rules/shop/ItemUse.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr int kPricedInGold = 1;
constexpr int kResourceTab = 1;

}  // namespace

std::vector<int> speedItems(QueueType type) {
    return speedItemsOf(l_cfg2profile->queue_queue, type);
}

std::vector<int> resourceItems(ItemBranch branch) {
    const auto& shop = l_cfg2profile->shop_Shop;
    std::vector<int> items;
    for (const std::string& offer : shop.getKeyList()) {
        // An offer must pass both shop tests before its item's branch is looked up.
        if (shop.getShopType(offer) != kResourceTab || shop.getPriceType(offer) != kPricedInGold) continue;
        const int itemId = shop.getItemID<int>(offer);
        if (l_cfg2profile->item_Item_Use.getItemBranch(itemId) == toInt(branch)) items.push_back(itemId);
    }
    // The keys come in the sheet's order, so the ids are sorted afterwards. An item with two
    // matching offers is listed twice.
    std::ranges::sort(items);
    return items;
}

int shopPrice(int itemId) {
    return goldPriceOf(l_cfg2profile->shop_Shop, itemId);
}

}  // namespace qf
