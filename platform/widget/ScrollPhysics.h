#pragma once

#include "platform/core/Geometry.h"

// How scrolled content moves along one axis. An offset is in range from 0 to `range`.
namespace qf {

/// How far an offset lies before the range (negative) or past it.
[[nodiscard]] double overshoot(double offset, double range);

/// Where a finger's step takes the content when it may be pulled out of range: ever less far, and never
/// beyond `reach`.
[[nodiscard]] double stretched(double offset, double step, double range, double reach);

/// Content that was let go: it slows down within its range, and springs back from outside.
struct Coasting {
    double offset = 0;
    double velocity = 0;

    void advance(double seconds, double range, bool bounces);
    [[nodiscard]] bool resting(double range) const { return velocity == 0 && overshoot(offset, range) == 0; }
};

/// Estimates a finger's speed from its latest steps.
class VelocityTracker {
public:
    explicit VelocityTracker(double now = 0) : lastTime_(now) {}

    void add(Vec2 step, double now);
    /// In units a second; nothing if the finger has been resting.
    [[nodiscard]] Vec2 velocity(double now) const;

private:
    Vec2 velocity_;
    Vec2 untimed_;
    double lastTime_;
};

}  // namespace qf
