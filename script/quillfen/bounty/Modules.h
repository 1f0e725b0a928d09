#pragma once

#include <optional>

#include "platform/core/Owner.h"
#include "script/framework/Module.h"
#include "script/network/Long.h"
#include "script/network/server2client/World.h"
#include "script/rules/bounty/Pieces.h"

namespace qf {

/// An item cell: a held item, or a held skill, with its count, in the chosen frame or the plain one.
struct ItemCell {
    std::optional<int> itemId;
    std::optional<Long> skillId;
    int num = 0;
    bool selected = false;
    /// Hears the cell's fill when it is tapped; the host fills it anew to show it chosen.
    Callback<void(const ItemCell&)> selectCallback;
};

struct PointMenuArgs {
    PointKind infoType = PointKind::Exploration;
};

/// The player's own point, as the hub hands it on.
struct PointArgs {
    WireExplorePoint point;
    /// Offers the point's give-up beside the attack.
    bool canDelete = false;
};

}  // namespace qf

namespace qf::modules {

/// An item or skill in a selectable frame, as the piece bag and the skill picker show them.
inline constexpr Part<ItemCell> MapSP_Item{"MapSP_Item"};
/// The bounties: the warrants and warrant pieces that the player holds, and the current bounty.
inline constexpr Module<PointMenuArgs> Bounty_Menu{"Bounty_Menu", placement::kBetweenBars};
/// The exploration: the star charts and chart pieces that the player holds, and the current deposit.
inline constexpr Module<PointMenuArgs> Explore_Menu{"Explore_Menu", placement::kBetweenBars};
/// The pieces of one kind that the player holds.
/// Title: Chart pieces or Warrant pieces
inline constexpr Module<PointMenuArgs> Map_SP{"Map_SP", placement::kAboveMenu};
/// The maps of one kind, from which a point is generated.
/// Title: {map}
inline constexpr Module<PointMenuArgs> Bounty_Map{"Bounty_Map", placement::kScene};
/// Assembling a map from its pieces.
/// Takes a map's item id, or that of one of its pieces.
/// Title: {map}
inline constexpr Module<int> BountyMap_Synthesis{"BountyMap_Synthesis", placement::kScene};
/// An uncharted deposit that a star chart has found: its resources and loot, to gather or attack.
/// Title: {find}, as a drifting wreck or an asteroid field
inline constexpr Module<PointArgs> Bounty_MineInfo{"Bounty_MineInfo", placement::kScene};
/// A wanted raider that a warrant has found: its power and attacks, to attack.
/// Title: {raider}
inline constexpr Module<PointArgs> Bounty_MonsterInfo{"Bounty_MonsterInfo", placement::kScene};

}  // namespace qf::modules
