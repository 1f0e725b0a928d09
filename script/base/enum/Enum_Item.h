#pragma once

#include <string>

namespace qf {

enum class ItemType { Resources = 1, Queue, Miscellaneous, Flagship };

/// Sub-kinds; the numbers start again within each item type.
enum class ItemBranch {
    // ItemType::Resources
    Crystal = 1,
    Titanium = 2,
    Energy = 3,
    Empire_coins = 4,
    // ItemType::Queue
    Architecture = 1,
    Science = 2,
    Production = 3,
    March = 4,
    // ItemType::Flagship
    FlagShip_Exp = 1,
    FlagShip_Energy = 2,
    Equip_Material = 3,
    FlagShip_HP = 5,
};

/// The `rtype` of a reward.
enum class AwardType {
    Award1 = 1,
    Award2,  ///< Diamonds.
    Award3,
    Award4,  ///< Types 4 to 11 are the city's eight resources, in their order.
    Award5,
    Award6,
    Award7,
    Award8,
    Award9,
    Award10,
    Award11,
    Award12,
    Award13,  ///< An item, which has a name of its own.
    Award14,
    Award16 = 16,
};

/// A reward that is a ship template, and named after it.
inline constexpr AwardType kShipTemplateAward{17};

/// The display name of a kind of reward; empty for a kind that has none.
[[nodiscard]] std::string AwardName(AwardType type);

/// The frame of an item of quality 1 to 7; empty for any other quality.
[[nodiscard]] std::string QulityIconPath(int quality);

/// The frame of a ship card of quality 1 to 6; empty for any other quality.
[[nodiscard]] std::string QulityShipIconPath(int quality);

}  // namespace qf
