#pragma once

#include <optional>
#include <vector>

#include "script/base/enum/Enum_Queue.h"
#include "script/network/Long.h"
#include "script/sheets/Cfg2Profile.h"

// Using an item, from the bag or bought for gold at once: the items a job takes, the price the gold shop
// asks, and what refuses a use before the item does anything.
namespace qf {

/// The server's answers to a use of an item. Each has its text, "GC_USE_ITEM_RESULT_" and the number.
/// NoBerth: the flagships would outnumber the berths that hold them.
enum class UseItemResult { Used = 1, NotOwned, TooPoor, NotUsable, JobEnded, AlreadyFull, NoBerth };

/// The items that shorten a job of the type, in the order of its sheet row.
[[nodiscard]] std::vector<int> speedItemsOf(const Cfg2Profile_Queue_queue& queues, QueueType type);

/// What the gold shop's first offer of the item asks; 0 when it has none.
[[nodiscard]] int goldPriceOf(const Cfg2Profile_Shop_Shop& shop, int itemId);

/// A use of `count` of an item: from the `owned` ones, or bought at once at the gold shop's `price` each.
struct ItemUse {
    bool buy = false;
    Long count = 0;
    Long owned = 0;
    double gold = 0;
    double price = 0;
};

/// What refuses the use whatever the item does, or nothing: an item that is neither held nor sold for
/// gold, or too little gold. The item rows offer their use only where this is nothing, and the server
/// asks it again before it takes the item or the gold.
[[nodiscard]] constexpr std::optional<UseItemResult> unaffordedUse(const ItemUse& use) {
    if (!use.buy) return use.owned < use.count ? std::optional{UseItemResult::NotOwned} : std::nullopt;
    if (use.price <= 0) return UseItemResult::NotOwned;
    if (use.gold < use.price * static_cast<double>(use.count)) return UseItemResult::TooPoor;
    return std::nullopt;
}

}  // namespace qf
