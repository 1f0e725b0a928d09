#include "script/quillfen/queue/model/ItemOffer.h"

#include <algorithm>

#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr int kPricedInGold = 1;
constexpr int kResourceTab = 1;

}  // namespace

std::vector<int> speedItems(QueueType type) {
    std::vector<int> items;
    for (const std::string& piece : StringUtil::split(l_cfg2profile->queue_queue.getSpeedItem(type), '|')) {
        if (const auto itemId = toWholeNumber(piece)) items.push_back(*itemId);
    }
    return items;
}

std::vector<int> resourceItems(ItemBranch branch) {
    const auto& shop = l_cfg2profile->shop_Shop;
    std::vector<int> items;
    for (const std::string& offer : shop.getKeyList()) {
        if (shop.getShopType(offer) != kResourceTab || shop.getPriceType(offer) != kPricedInGold) continue;
        const int itemId = shop.getItemID<int>(offer);
        if (l_cfg2profile->item_Item_Use.getItemBranch(itemId) == toInt(branch)) items.push_back(itemId);
    }
    std::ranges::sort(items);
    return items;
}

int shopPrice(int itemId) {
    const auto& shop = l_cfg2profile->shop_Shop;
    for (const std::string& offer : shop.getKeyList()) {
        if (shop.getItemID(offer) == itemId && shop.getPriceType(offer) == kPricedInGold) {
            return shop.getSalePrice<int>(offer);
        }
    }
    return 0;
}

}  // namespace qf
