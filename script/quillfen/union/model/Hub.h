#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "script/rules/union/League.h"

namespace qf {

/// The hub's tiles close ranks: the visible ones, in their order, take the slots of a grid of four columns
/// that starts where the first tile lies and goes down. Hidden tiles keep their place and take no slot.
struct Tile {
    Vec2 at;
    bool visible = true;
};
inline constexpr double kTileStep = 136;
[[nodiscard]] std::vector<Vec2> closeRanks(const std::vector<Tile>& tiles);

}  // namespace qf
