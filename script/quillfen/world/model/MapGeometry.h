#pragma once

#include <array>

#include "platform/core/Geometry.h"
#include "script/stores/GalaxyGrid.h"

// The galaxies lie on a hexagonal grid of upright columns, and copies of that grid tile the plane.
namespace qf {

inline constexpr double WorldItemWidth = 1600;
inline constexpr double WorldItemHeight = 1600;
inline constexpr int MaxItemW = MAX_X;
inline constexpr int MaxItemH = MAX_Y;

inline constexpr double kColumnPitch = WorldItemWidth * 3 / 4;
inline constexpr Size kWorldSize{(MaxItemW * kColumnPitch), (MaxItemH * WorldItemHeight)};

/// Takes any column and row; those outside the grid lie in its other copies.
[[nodiscard]] Vec2 getGalaxyPosition(GalaxyXY cell);
/// The cell nearest a point of the map, folded into the grid.
[[nodiscard]] GalaxyXY transPositionToGalaxyPosition(Vec2 point);
[[nodiscard]] GalaxyXY foldCell(GalaxyXY cell);
/// The cell and then its six neighbours, not folded.
[[nodiscard]] std::array<GalaxyXY, 7> cellsAround(GalaxyXY center);

/// The copy of `point` that is nearest to `center`.
[[nodiscard]] Vec2 nearestCopy(Vec2 point, Vec2 center);

/// Where a galaxy's middle is drawn, from its tile's origin.
[[nodiscard]] Vec2 templateCenter(Size screen);
/// Roughly the same point, as routes and the galaxy's name take it.
[[nodiscard]] Vec2 mapBias(Size screen);

struct ArrowPose {
    Vec2 position;
    double rotation = 0;
};

/// Stands on the home while that is within `visible`, and otherwise on the border, pointing at it.
/// `fromHome` leads from the home to the middle of the view, on screen.
[[nodiscard]] ArrowPose homeArrowPose(Vec2 fromHome, Size visible);

/// Degrees clockwise from up; 0 for no direction at all.
[[nodiscard]] double bearingOf(Vec2 direction);

}  // namespace qf
