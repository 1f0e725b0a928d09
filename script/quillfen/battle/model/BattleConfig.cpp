/*
 * Pure arithmetic behind a battle replay: it turns ship counts, screen sizes and points into shot
 * counts, positions, scales and angles. Nothing here keeps state, so calls may come in any order.
 * The layout builds on one band of the screen, from which both sides' places are measured inwards.
 * The volley counts mostly pass through one shared clamp fed by a table of limits per weapon.
 */
#include "script/quillfen/battle/model/BattleConfig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qf {
namespace {

constexpr double kFlagshipMargin = 100;
constexpr double kFirstStackFromPlayerEdge = 355;
constexpr double kFirstStackFromEnemyEdge = 325;
constexpr double kSecondRow = 210;
constexpr double kThirdRow = 100;
constexpr double kSecondRowSpread = 100;
constexpr double kThirdRowSpread = 185;

constexpr int kRockMargin = 100;
constexpr int kPicturesPerStack = 5;
constexpr double kShellsPerShip = 1.5;

// Clamps in 64 bits before narrowing, so a huge count cannot overflow the int. A count of zero or
// less is raised to the lower limit.
int clampedCount(std::int64_t ships, ShotLimits limits) {
    return static_cast<int>(std::clamp<std::int64_t>(ships, limits.min, limits.max));
}

}  // namespace

// The numbers have gaps, so a report's value has to pass through here rather than be cast; 2, for
// instance, gives nothing.
std::optional<BattleType> weaponType(std::int64_t number) {
    switch (number) {
        case 1: return BattleType::Missile;
        case 3: return BattleType::Fighter;
        case 4: return BattleType::Bomber;
        case 6: return BattleType::Laser;
        case 8: return BattleType::Kinetic;
        default: return std::nullopt;
    }
}

ShotLimits BATTLLIMITNUM(BattleType type) {
    switch (type) {
        case BattleType::Missile: return {2, 10};
        case BattleType::Fighter: return {3, 15};
        case BattleType::Bomber: return {4, 15};
        case BattleType::Laser: return {1, 5};
        case BattleType::Kinetic: return {3, 15};
    }
    return {1, 1};
}

Rect battleField(Size screen) {
    // A taller screen keeps the sides as far apart as this one does, in its middle, so that they still face
    // each other across the sky rather than from its two ends.
    constexpr double kLongestSpan = 1136;
    const double span = std::min(screen.height, kLongestSpan);
    // A screen 1336 high gives a span of 1136 starting at y = 100. The floor keeps that start on a
    // whole number.
    return Rect::of({screen.width, span}, {0, std::floor((screen.height - span) / 2)});
}

Formation formationFor(Size screen) {
    const double cx = screen.width / 2;
    const Rect field = battleField(screen);
    const double bottom = field.y;
    const double top = field.top();
    return {
        .HERO = {cx, bottom + kFlagshipMargin},
        .ENEMY = {cx, top - kFlagshipMargin},
        .PLAYERS = {{{cx, bottom + kFirstStackFromPlayerEdge},
                     {cx - kSecondRowSpread, bottom + kSecondRow},
                     {cx + kSecondRowSpread, bottom + kSecondRow},
                     {cx - kThirdRowSpread, bottom + kThirdRow},
                     {cx + kThirdRowSpread, bottom + kThirdRow}}},
        .ENEMIES = {{{cx, top - kFirstStackFromEnemyEdge},
                     {cx + kSecondRowSpread, top - kSecondRow},
                     {cx - kSecondRowSpread, top - kSecondRow},
                     {cx + kThirdRowSpread, top - kThirdRow},
                     {cx - kThirdRowSpread, top - kThirdRow}}},
    };
}

std::array<int, 2> rockXRange(int rock, int y, double screenWidth) {
    // Multiplying before dividing keeps the precision: y = 100 gives 66. At width 640, y = 300
    // gives 100 to 200 for rock 1 and 200 to 540 for the others.
    const int diagonal = 2 * y / 3;
    const int right = static_cast<int>(screenWidth) - kRockMargin;
    const auto ordered = [](int a, int b) { return std::array{std::min(a, b), std::max(a, b)}; };
    return rock == 1 ? ordered(kRockMargin, diagonal) : ordered(diagonal, right);
}

double backgroundScale(Size picture, Size screen) {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    const double across = screen.width / picture.width;
    const double up = screen.height / picture.height;
    // A picture short in either direction takes the larger ratio, so the tighter side still
    // reaches the edge: 500 x 1200 on 640 x 1136 is scaled by 1.28.
    if (picture.width < screen.width || picture.height < screen.height) return std::max(across, up);
    // Kept as it stands: a larger picture is scaled up by the smaller of its ratios to the screen.
    return std::min(picture.width / screen.width, picture.height / screen.height);
}

int picturesToShow(std::int64_t count, std::int64_t start) {
    // Up to five ships show one picture each, whatever the stack started with.
    if (count <= kPicturesPerStack) return static_cast<int>(std::max<std::int64_t>(count, 0));
    if (start <= 0) return 0;
    // Rounding up keeps at least one picture while ships remain: 30 of 100 gives 1.5, so 2. A
    // count above the start is held at five.
    const double share =
        std::ceil(static_cast<double>(count) / static_cast<double>(start) * kPicturesPerStack);
    return static_cast<int>(std::clamp(share, 0.0, static_cast<double>(kPicturesPerStack)));
}

std::int64_t ceilDiv(std::int64_t value, std::int64_t divisor) {
    if (divisor <= 0) return value;
    const std::int64_t quotient = value / divisor;
    // Division truncates towards zero, which is already the ceiling for a negative value: 7 / 2
    // gives 4, -7 / 2 gives -3.
    return quotient + (value % divisor > 0 ? 1 : 0);
}

int missileCount(std::int64_t ships) {
    // The extra one comes after the clamp, so the result runs from 3 to 11.
    return clampedCount(ships, BATTLLIMITNUM(BattleType::Missile)) + 1;
}

int kineticCount(std::int64_t ships) {
    const double shells = std::ceil(static_cast<double>(std::max<std::int64_t>(ships, 0)) * kShellsPerShip);
    // The cap at 1e9 keeps the cast from double within range. Five ships give 7.5, so 8 shells;
    // one ship gives 2, raised to 3.
    return clampedCount(static_cast<std::int64_t>(std::min(shells, 1e9)), BATTLLIMITNUM(BattleType::Kinetic));
}

int fighterCount(std::int64_t ships) {
    return clampedCount(ships, BATTLLIMITNUM(BattleType::Fighter));
}

int beamCount(std::int64_t ships) {
    constexpr int kMostBeams = 3;
    // Unlike the other volleys, the lower bound is 0, so an empty stack fires no beam.
    return static_cast<int>(std::clamp<std::int64_t>(ships, 0, kMostBeams));
}

double heading(Vec2 from, Vec2 to) {
    const double across = from.x - to.x;
    const double up = from.y - to.y;
    // Level points would divide by zero below; coinciding points give 0.
    if (up == 0) return across == 0 ? 0 : std::copysign(90.0, across);
    // Only the ratio counts, so a leg and its reverse share one heading: (0, 0) to (100, 100)
    // gives 45 both ways.
    return std::atan(across / up) * 180 / std::numbers::pi;
}

}  // namespace qf
