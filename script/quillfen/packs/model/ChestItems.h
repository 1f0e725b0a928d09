#pragma once

#include <string>
#include <vector>

namespace qf {

/// One thing that a fixed chest holds, as the gift screens list it.
struct ChestItem {
    int itemId = 0;
    std::string name;
    double num = 0;
    /// The bare name of the item's icon.
    std::string icon;
};

/// The contents of a row of the fixed chests, in slot order; nothing for a row that the rules lack.
[[nodiscard]] std::vector<ChestItem> chestItems(int effectId);

/// The row of contents of a chest item, from the item's rules.
[[nodiscard]] int chestContentsOf(int chestItemId);

}  // namespace qf
