#pragma once

#include "script/base/enum/Enum_Item.h"
#include "script/quillfen/bounty/Modules.h"

// Which items are the maps and the pieces of each kind of point.
namespace qf {

/// A map is made of this many pieces, its row's `Item_Piece1` on.
inline constexpr int kMapPieces = 4;

/// Any kind but exploration counts as a bounty.
[[nodiscard]] constexpr ItemBranch pieceBranch(PointKind kind) {
    return ItemBranch{kind == PointKind::Exploration ? 2 : 3};
}

[[nodiscard]] constexpr ItemBranch mapBranch(PointKind kind) {
    return ItemBranch{kind == PointKind::Exploration ? 4 : 5};
}

}  // namespace qf
