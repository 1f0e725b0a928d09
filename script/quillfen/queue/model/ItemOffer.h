#pragma once

#include <vector>

#include "script/base/enum/Enum_Item.h"
#include "script/base/enum/Enum_Queue.h"

// Which items the item lists offer, and at what price.

namespace qf {

/// The one item that hurries a fleet on its way out.
inline constexpr int kMarchSpeedItem = 402116;

/// The items that shorten a job of the type, in the order of its sheet row.
[[nodiscard]] std::vector<int> speedItems(QueueType type);

/// The items of the gold shop's resource tab that are of the branch, ascending.
[[nodiscard]] std::vector<int> resourceItems(ItemBranch branch);

/// What the gold shop's first offer of the item asks; 0 when it has none.
[[nodiscard]] int shopPrice(int itemId);

}  // namespace qf
