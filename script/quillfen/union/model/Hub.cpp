/*
 * Works out a position for each tile without moving any; the result has one entry per tile, in the
 * same order.
 */
#include "script/quillfen/union/model/Hub.h"

namespace qf {

std::vector<Vec2> closeRanks(const std::vector<Tile>& tiles) {
    std::vector<Vec2> placed;
    placed.reserve(tiles.size());
    if (tiles.empty()) return placed;
    // The first tile sets the grid's origin even when it is hidden.
    const Vec2 first = tiles.front().at;
    int slot = 0;
    for (const Tile& tile : tiles) {
        if (!tile.visible) {
            placed.push_back(tile.at);
            continue;
        }
        // y falls from row to row: with the first tile at (100, 500), slot 5 lies at (236, 364).
        placed.push_back({first.x + kTileStep * (slot % 4), first.y - kTileStep * (slot / 4)});
        ++slot;
    }
    return placed;
}

}  // namespace qf
