#pragma once

#include <optional>

#include "platform/core/Owner.h"
#include "script/mvc/framework/Module.h"
#include "script/network/Long.h"

namespace qf {

/// The two kinds of point that a star map reveals.
enum class PointKind { Exploration = 1, Bounty };

class MapSP_ItemLogic;

/// An item cell: a held item, or a held skill, with its count.
struct ItemCell {
    std::optional<int> itemId;
    std::optional<Long> skillId;
    int num = 0;
    Callback<void(MapSP_ItemLogic&)> selectCallback;
};

struct PointMenuArgs {
    PointKind infoType = PointKind::Exploration;
};

}  // namespace qf

namespace qf::modules {

/// An item or skill in a selectable frame, as the piece bag and the skill picker show them.
inline constexpr Part<ItemCell> MapSP_Item{"MapSP_Item"};
inline constexpr Module<PointMenuArgs> Bounty_Menu{"Bounty_Menu", placement::kBetweenBars};
inline constexpr Module<PointMenuArgs> Explore_Menu{"Explore_Menu", placement::kBetweenBars};

}  // namespace qf::modules
