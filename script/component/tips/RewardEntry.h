#pragma once

#include <optional>
#include <string>

namespace qf {

/// One thing that the player has been given.
struct RewardEntry {
    /// The number of an AwardType, or 17 for a ship template. Without one, the entry is the item `itemId`.
    std::optional<int> rtype;
    /// The ship template.
    std::optional<int> id;
    std::optional<int> itemId;
    /// An entry whose count is not above 0 is not shown.
    double num = 1;
    std::string icon;
    std::string name;
};

}  // namespace qf
