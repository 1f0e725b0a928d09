#pragma once

#include <array>

#include "script/base/enum/Enum_Item.h"
#include "script/sheets/Cfg2Profile.h"

// Which items are the maps and the pieces of each kind of point.
namespace qf {

/// The two kinds of point that a star map reveals.
enum class PointKind { Exploration = 1, Bounty };

/// A map is made of this many pieces, its row's `Item_Piece1` on.
inline constexpr int kMapPieces = 4;

/// The items of the map's pieces, in the order of its row; 0 for a map that the sheet lacks.
[[nodiscard]] std::array<int, kMapPieces> mapPieces(const Cfg2Profile_Explore_explore& maps, int mapId);

/// Any kind but exploration counts as a bounty.
[[nodiscard]] constexpr ItemBranch pieceBranch(PointKind kind) {
    return ItemBranch{kind == PointKind::Exploration ? 2 : 3};
}

[[nodiscard]] constexpr ItemBranch mapBranch(PointKind kind) {
    return ItemBranch{kind == PointKind::Exploration ? 4 : 5};
}

}  // namespace qf
