/*
 * Lays a march as a straight line on the repeating map and answers where its ship and chevrons
 * stand. The constructor fixes the start, the length and the unit step once; later calls only
 * combine these with the time or the visible area. The line always runs from the from end to the
 * to end, and a returning fleet travels it backwards.
 */
#include "script/quillfen/world/model/Route.h"

#include "script/base/util/Number.h"
#include "script/quillfen/world/model/MapGeometry.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr double kStopShort = 50;

/// Moves whichever of the two lies higher into the copy below, if that brings them closer.
void takeShortWay(int& from, int& to, int period) {
    // With a period of 100, columns 95 and 5 are 90 apart; from becomes -5 and the line spans 10.
    if (to - from > period / 2) to -= period;
    if (to - from < -period / 2) from -= period;
}

/// A stretch of a line, by distance from its start. Empty when `from` is beyond `to`.
struct Stretch {
    double from = 0;
    double to = 0;

    /// Keeps the part in which one coordinate lies between `low` and `high`.
    void keepBetween(double start, double step, double low, double high) {
        if (step == 0) {
            // from starts at 0 and only grows, so an end of -1 leaves the stretch empty whatever
            // is cut afterwards.
            if (start < low || start > high) to = -1;
            return;
        }
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        // A negative step reaches high before low, hence the smaller and larger of the two
        // distances.
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    }
};

}  // namespace

Route::Route(RouteEnd from, RouteEnd to, RouteTimes times, bool returning, Vec2 viewCenter)
    : times_(times), returning_(returning), withinOneGalaxy_(from.cell == to.cell) {
    // Has to come before the positions are computed, as they follow from the shifted cells.
    takeShortWay(from.cell.x, to.cell.x, MaxItemW);
    takeShortWay(from.cell.y, to.cell.y, MaxItemH);
    const Vec2 target = getGalaxyPosition(to.cell);
    const Vec2 origin = getGalaxyPosition(from.cell) + from.offset;
    const Vec2 line = target + to.offset - origin;

    // Moves the whole line by full world periods to the copy whose target galaxy is nearest the
    // view; its length and direction stay the same.
    start_ = origin + (nearestCopy(target, viewCenter) - target);
    length_ = line.length();
    // A line without length gets a zero step instead of a division by zero.
    step_ = line * divideOrZero(1, length_);
}

double Route::heading() const {
    return bearingOf(returning_ ? -flight() : flight());
}

Route::Chevrons Route::chevronsIn(const Rect& area) const {
    Stretch inside{0, length_};
    inside.keepBetween(start_.x, step_.x, area.x, area.right());
    inside.keepBetween(start_.y, step_.y, area.y, area.top());
    if (inside.from > inside.to) return {};
    // Chevron i is centred at (i + 0.5) pitches, and the second number is one past the last. A
    // stretch from 2 to 3 pitches gives 2 and 3, so only chevron 2.
    return {floorToInt(std::ceil(inside.from / kChevronPitch - 0.5)),
            std::min(floorToInt(inside.to / kChevronPitch + 0.5), floorToInt(length_ / kChevronPitch))};
}

Vec2 Route::chevronAt(int index) const {
    return start_ + step_ * ((index + 0.5) * kChevronPitch);
}

double Route::secondsLeft(Long now) const {
    // Before the start the whole flight is left, after the end nothing.
    return std::clamp(secondsBetween(now, times_.end), 0.0, totalSeconds());
}

double Route::secondsToFly(double distance) const {
    return divideOrZero(distance, length_) * totalSeconds();
}

Vec2 Route::shipAt(Long now) const {
    // With a quarter of the time left, an outbound ship has covered three quarters of the flight,
    // and a returning one is a quarter of it away from the start.
    return start_ + flight() * (returning_ ? shareLeft(now) : 1 - shareLeft(now));
}

double Route::totalSeconds() const {
    // Never negative, because std::clamp in secondsLeft needs an upper bound no lower than 0.
    return std::max(secondsBetween(times_.start, times_.end), 0.0);
}

double Route::shareLeft(Long now) const {
    return divideOrZero(secondsLeft(now), totalSeconds());
}

Vec2 Route::flight() const {
    // The ship's path ends 50 short of the target star: a line of 400 gives a flight of 350.
    return step_ * (length_ - kStopShort);
}

}  // namespace qf
