#pragma once

#include <optional>

#include "script/sheets/Cfg2Profile.h"

// What using an item does, by the first effect of its row; an effect that is none of these is the buff of
// that id.
namespace qf {

enum class ItemEffect {
    OpenChest = 101,
    VipPoints,
    VipTime,
    GrantFlagship,  ///< The value names the flagship's design.
    Rename,
    Relocate,
    Reward,
    ShortenJob,
    ShortenJourney,
    FlagshipExperience,
    FlagshipEnergy,
    FlagshipHull
};

/// The item, of the lowest id, whose use does `effect`; none where no item does.
[[nodiscard]] std::optional<int> itemWithEffect(const Cfg2Profile_Item_Item_Use& items, ItemEffect effect);

}  // namespace qf
