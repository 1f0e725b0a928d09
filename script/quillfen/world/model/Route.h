#pragma once

#include "platform/core/Geometry.h"
#include "script/network/Long.h"
#include "script/stores/GalaxyGrid.h"

namespace qf {

/// One end of a route: a galaxy, and the point in it, from its tile's origin.
struct RouteEnd {
    GalaxyXY cell;
    Vec2 offset;
};

/// On the server's clock, in milliseconds.
struct RouteTimes {
    Long start = 0;
    Long end = 0;
};

/// A fleet's straight line over the map, the short way round the world. A returning fleet flies it backwards.
class Route {
public:
    static constexpr double kChevronPitch = 23;

    /// The line is laid in the copy of the world in which its end is nearest to `viewCenter`.
    Route(RouteEnd from, RouteEnd to, RouteTimes times, bool returning, Vec2 viewCenter);

    [[nodiscard]] double length() const { return length_; }
    [[nodiscard]] bool withinOneGalaxy() const { return withinOneGalaxy_; }

    /// The way the fleet flies: in degrees clockwise from up, and as a step of length 1.
    [[nodiscard]] double heading() const;
    [[nodiscard]] Vec2 forward() const { return returning_ ? -step_ : step_; }

    /// From `first` up to but not including `end`.
    struct Chevrons {
        int first = 0;
        int end = 0;
    };
    /// The chevrons whose centres lie in `area`, found in constant time.
    [[nodiscard]] Chevrons chevronsIn(const Rect& area) const;
    [[nodiscard]] Vec2 chevronAt(int index) const;

    /// From the whole time down to 0.
    [[nodiscard]] double secondsLeft(Long now) const;
    [[nodiscard]] double distanceLeft(Long now) const { return length_ * shareLeft(now); }
    [[nodiscard]] double secondsToFly(double distance) const;

    /// The ship keeps short of the target star, on the way there and on the way back.
    [[nodiscard]] Vec2 shipAt(Long now) const;
    [[nodiscard]] Vec2 destination() const { return returning_ ? start_ : start_ + flight(); }

private:
    [[nodiscard]] double totalSeconds() const;
    [[nodiscard]] double shareLeft(Long now) const;
    [[nodiscard]] Vec2 flight() const;

    Vec2 start_;
    Vec2 step_;
    double length_ = 0;
    RouteTimes times_;
    bool returning_ = false;
    bool withinOneGalaxy_ = false;
};

}  // namespace qf
