#pragma once

#include "platform/core/Owner.h"
#include "script/mvc/framework/Module.h"
#include "script/mvc/instance/model/profile/HeroRecord.h"

namespace qf {

class Flagship_itemLogic;

struct EquipUpArgs {
    /// With `update` false, a material: the pop-up offers to merge it into the next grade.
    int itemId = 0;
    bool update = false;
};

/// What a flagship card shows, and what a tap on it does.
struct FlagshipCard {
    /// Nothing draws nothing, and the card takes no taps.
    Shared<HeroRecord> hero;
    /// Called in place of opening the detail; it stays with the card when the flagship is redrawn.
    Callback<void(Flagship_itemLogic&)> onTap;
};

namespace modules {

/// The merge of equipment materials.
inline constexpr Module<EquipUpArgs> EquipUpPanel_Pop{"EquipUpPanel_Pop"};
/// The flagship building's content as a whole panel of its own.
inline constexpr Module<> Flagship{"Flagship"};
/// A flagship's sheet, for one of the player's or a star-up's preview.
inline constexpr Module<Shared<HeroRecord>> Ship_Info{"Ship_Info"};
/// A flagship's card: its artwork on its card back, stars, level, combat power and status tag.
inline constexpr Part<FlagshipCard> Flagship_item{"Flagship_item"};
/// A small flagship slot: picture, stars, level and status tag; nothing shows an empty slot.
inline constexpr Part<Shared<HeroRecord>> Flagship_Small_Item{"Flagship_Small_Item"};

}  // namespace modules
}  // namespace qf
