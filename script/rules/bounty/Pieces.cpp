/*
 * Collects a map's piece items by building each column's name from its slot number.
 */
#include "script/rules/bounty/Pieces.h"

#include <fmt/format.h>

namespace qf {

std::array<int, kMapPieces> mapPieces(const Cfg2Profile_Explore_explore& maps, int mapId) {
    std::array<int, kMapPieces> pieces{};
    // Columns count from 1, the array from 0: Item_Piece1 lands in pieces[0].
    for (int slot = 1; slot <= kMapPieces; ++slot)
        pieces[static_cast<std::size_t>(slot - 1)] =
            maps.numberAt<int>(mapId, fmt::format("Item_Piece{}", slot));
    return pieces;
}

}  // namespace qf
