/*
 * Looks up in the sheets which items shorten a job and what gold buys one.
 */
#include "script/rules/shop/ItemUse.h"

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/rules/shop/ShopCodes.h"

namespace qf {

std::vector<int> speedItemsOf(const Cfg2Profile_Queue_queue& queues, QueueType type) {
    std::vector<int> items;
    for (const std::string& piece : StringUtil::split(queues.getSpeedItem(type), '|')) {
        // Pieces that are no whole number are skipped; repeats stay.
        if (const auto itemId = toWholeNumber(piece)) items.push_back(*itemId);
    }
    return items;
}

int goldPriceOf(const Cfg2Profile_Shop_Shop& shop, int itemId) {
    for (const std::string& offer : shop.getKeyList()) {
        // An offer of the same item at another kind of price must not match, as its number would
        // be read as gold.
        if (shop.getItemID(offer) == itemId && shop.getPriceType(offer) == toInt(PriceType::Gold)) {
            return shop.getSalePrice<int>(offer);
        }
    }
    // unaffordedUse refuses to buy at a price of 0, with NotOwned.
    return 0;
}

}  // namespace qf
