#pragma once

#include <optional>

#include "platform/core/Owner.h"
#include "script/mvc/framework/Module.h"
#include "script/network/Long.h"

namespace qf {

/// The two kinds of point that a star map reveals.
enum class PointKind { Exploration = 1, Bounty };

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

}  // namespace qf

namespace qf::modules {

/// An item or skill in a selectable frame, as the piece bag and the skill picker show them.
inline constexpr Part<ItemCell> MapSP_Item{"MapSP_Item"};
inline constexpr Module<PointMenuArgs> Bounty_Menu{"Bounty_Menu", placement::kBetweenBars};
inline constexpr Module<PointMenuArgs> Explore_Menu{"Explore_Menu", placement::kBetweenBars};

}  // namespace qf::modules
