#pragma once

#include <string>
#include <vector>

#include "script/quillfen/packs/Modules.h"
#include "script/stores/Profile_Item.h"

namespace qf {

/// The bag's tabs, each the number of the item type that it shows.
enum class BagTab { Type1 = 1, Type2, Type3, Type4 };

inline constexpr int kBagTabs = 4;

/// Some miscellaneous items are used up by screens of their own, and the bag never lists them.
[[nodiscard]] bool isKeptOutOfBag(ItemType type, ItemBranch branch);

/// The ids of a tab's items that the bag lists, in ascending order.
[[nodiscard]] std::vector<int> sortKeys(const Records<ItemRecord>& group);

/// What a chest held: ids and counts separated by "|", paired by position. A count that is missing is left
/// as 1; a piece that is not a whole number above 0 gives no entry.
[[nodiscard]] std::vector<RewardEntry> chestRewards(std::string_view itemIds, std::string_view itemNums);

/// The items that commission a flagship, which a full hangar refuses.
[[nodiscard]] bool commissionsFlagship(int itemId);

/// Whether the player's flagships fill the berths that the command centre gives. With no flagship, or no
/// command centre, nothing is full.
[[nodiscard]] bool flagshipBerthsFull();

}  // namespace qf
