/*
 * Converts between cells of the galaxy grid and points of the map, and places things on a map that
 * repeats in both directions. Odd columns stand half a cell higher than even ones, and the
 * position, lookup and neighbour functions all depend on that same rule. Cells count from 1 and
 * may run outside the grid until foldCell brings them back.
 */
#include "script/quillfen/world/model/MapGeometry.h"

#include <numbers>

#include "script/base/util/Number.h"

namespace qf {
namespace {

constexpr double kRightAngle = 90;
constexpr double kDiagonal = kRightAngle / 2;

constexpr Vec2 kTemplateCorner{200, 200};
constexpr double kBiasX = 15;
constexpr double kTallRatio = 1.6;
constexpr double kSquatRatio = 1.4;
constexpr double kTallBiasY = -140;
constexpr double kUsualBiasY = -85;
constexpr double kSquatBiasY = -55;
/// The height that kTallBiasY suits. Were a galaxy to sink any further, routes would miss its stars.
constexpr double kTallScreenHeight = 1136;

// The floored remainder keeps columns left of the grid right: -1 gives 1 and counts as odd, where
// the % operator would give -1.
bool isRaised(int column) {
    return floorMod(column, 2) == 1;
}

double riseOf(int column) {
    return isRaised(column) ? WorldItemHeight / 2 : 0;
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int nearestWhole(double value) {
    return floorToInt(value + 0.5);
}

/// Ends up more than half a period below `center`, and at most half a period above it.
double nearestRepeat(double value, double center, double period) {
    // With value 900, center 100 and period 1000, the ceiling of 0.3 is 1, so the result is -100:
    // 200 away instead of 800.
    return value - period * std::ceil((value - center) / period - 0.5);
}

}  // namespace

// Column 3, row 2 lies at x 3 * 1200 = 3600 and y 2 * 1600 + 800 = 4000.
Vec2 getGalaxyPosition(GalaxyXY cell) {
    return {cell.x * kColumnPitch, cell.y * WorldItemHeight + riseOf(cell.x)};
}

GalaxyXY transPositionToGalaxyPosition(Vec2 point) {
    // The column has to be settled first, since the row depends on whether that column is raised.
    const int column = nearestWhole(point.x / kColumnPitch);
    return foldCell({column, nearestWhole((point.y - riseOf(column)) / WorldItemHeight)});
}

// The shift by 1 before and after the remainder keeps the range at 1 to the maximum: column 0
// becomes MaxItemW, and MaxItemW + 1 becomes 1.
GalaxyXY foldCell(GalaxyXY cell) {
    return {floorMod(cell.x - 1, MaxItemW) + 1, floorMod(cell.y - 1, MaxItemH) + 1};
}

std::array<GalaxyXY, 7> cellsAround(GalaxyXY center) {
    const auto [x, y] = center;
    // A raised column touches its side neighbours at rows y and y + 1, a low one at y and y - 1.
    const int diagonal = isRaised(x) ? y + 1 : y - 1;
    return {{{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}, {x - 1, diagonal}, {x + 1, diagonal}}};
}

Vec2 nearestCopy(Vec2 point, Vec2 center) {
    return {nearestRepeat(point.x, center.x, kWorldSize.width),
            nearestRepeat(point.y, center.y, kWorldSize.height)};
}

Vec2 templateCenter(Size screen) {
    const Size layer{screen.width, std::min(screen.height, kTallScreenHeight)};
    return kTemplateCorner - layer.center() * GalaxyLayerScale;
}

Vec2 mapBias(Size screen) {
    const double ratio = screen.height / screen.width;
    // A 640 by 1136 screen has ratio 1.775 and takes the tall bias, 640 by 960 with 1.5 the usual
    // one, 768 by 1024 with 1.33 the squat one.
    if (ratio > kTallRatio) return {kBiasX, kTallBiasY};
    return {kBiasX, ratio < kSquatRatio ? kSquatBiasY : kUsualBiasY};
}

ArrowPose homeArrowPose(Vec2 fromHome, Size visible) {
    const Vec2 half = visible.center();
    if (std::abs(fromHome.x) < half.x && std::abs(fromHome.y) < half.y) return {half - fromHome};

    // It slides evenly with the angle from the middle of a side to a corner.
    const double angle = bearingOf({std::abs(fromHome.x), std::abs(fromHome.y)});
    // At 30 degrees the arrow stands two thirds of the way from the middle of the side to the
    // corner, at full height; from 45 degrees on, x is full and y shrinks instead.
    const Vec2 reach{std::min(angle / kDiagonal, 1.0) * half.x,
                     std::min((kRightAngle - angle) / kDiagonal, 1.0) * half.y};
    return {half + Vec2{fromHome.x > 0 ? -reach.x : reach.x, fromHome.y > 0 ? -reach.y : reach.y},
            bearingOf(fromHome)};
}

double bearingOf(Vec2 direction) {
    // With x as the first argument the angle runs clockwise from up, so (1, 0) gives 90.
    return direction == Vec2{} ? 0
                               : std::atan2(direction.x, direction.y) * 2 * kRightAngle / std::numbers::pi;
}

}  // namespace qf
