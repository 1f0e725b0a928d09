/*
 * Turns galaxy ids into grid places and back, and derives flight and scouting times from the
 * distance on the wrapping grid. Ids run along a row first, so place (5, 3) is 2 * 100 + 5 = 205.
 */
#include "script/stores/GalaxyGrid.h"

#include <algorithm>
#include <cmath>

#include "script/base/util/Number.h"

namespace qf {
namespace {

constexpr double kSecondsPerGalaxy = 180;
/// The way from one slot to the next, in the unit of a fleet's speed.
constexpr double kSlotLength = 1000;

constexpr double kScoutStartMillis = 30'000;
constexpr double kScoutMillisPerGalaxy = 90'000;

double gap(double from, double to) {
    return std::abs(from - to);
}

double wrappedGap(double from, double to, double size) {
    // Columns 2 and 99 are 97 apart directly but 3 across the edge.
    return std::min(gap(from, to), size - gap(from, to));
}

}  // namespace

int galaxyIdAt(GalaxyXY place) {
    return floorToInt((place.y - 1.0) * MAX_X + place.x);
}

GalaxyXY galaxyXYOf(int galaxyId) {
    // Counting from 0 keeps the last column in its row: 200 becomes 199, hence column 100 of row
    // 2.
    const double index = galaxyId - 1.0;
    return {.x = floorToInt(floorMod(index, double{MAX_X})) + 1, .y = floorToInt(index / MAX_X) + 1};
}

double galaxyDistance(GalaxyXY from, GalaxyXY to) {
    return wrappedGap(from.x, to.x, MAX_X) + wrappedGap(from.y, to.y, MAX_Y);
}

double travelSeconds(StarPlace from, StarPlace to, double speed) {
    if (speed <= 0) return 0;
    const double crossing = galaxyDistance(from.galaxy, to.galaxy) * kSecondsPerGalaxy;
    if (crossing <= 0) return gap(from.z, to.z) * kSlotLength / speed;
    // Both ends are measured to slot 20: from slot 5 to slot 18 is 15 + 2 slots, 170 seconds at
    // speed 100. The crossing takes the same time at any speed.
    return crossing + (gap(MAX_Z, from.z) + gap(MAX_Z, to.z)) * kSlotLength / speed;
}

double scoutingMillis(GalaxyXY from, GalaxyXY to, int radarLevel) {
    return (kScoutStartMillis + galaxyDistance(from, to) * kScoutMillisPerGalaxy) / std::max(radarLevel, 1);
}

}  // namespace qf
