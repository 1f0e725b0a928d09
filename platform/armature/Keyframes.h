#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"

namespace qf {

/// How a bone stands at one moment. All but the opacity is relative to how it stands at rest.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    double rotation = 0;
    double opacity = 1;
};

/// The course of one property of a pose over a movement.
struct Curve {
    enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Opacity };

    struct Key {
        double time = 0;
        double value = 0;
    };

    Channel channel = Channel::X;
    /// At least one, in order of time.
    std::vector<Key> keys;
    /// Applies between each key and the next.
    Ease ease = Ease::Linear;
    /// Runs the curve this many seconds ahead, wrapping round at the movement's end.
    double shift = 0;

    /// Holds the first value before the first key, and the last after the last.
    [[nodiscard]] double valueAt(double time) const;
};

/// By the names that exported files use.
[[nodiscard]] std::optional<Curve::Channel> channelNamed(std::string_view name);
[[nodiscard]] std::optional<Ease> easeNamed(std::string_view name);

/// Applies curves, sorted by their first key, at `time` of a movement of `length` seconds.
/// Where several share a channel, each takes over as it begins.
void applyCurves(std::span<const Curve> curves, double time, double length, Pose& pose);

/// A stretch of a movement's time, from `start` up to but not including `end`.
struct TimeSpan {
    double start = 0;
    double end = 0;
};

/// The stretches of a movement of `length` seconds over which no curve of any bone changes its value, in
/// order and apart: where every curve lies between two equal keys, or before its first or after its last.
/// A curve that takes over its channel, or wraps round, changes the pose at that moment; so does the
/// round's end of a movement that loops.
[[nodiscard]] std::vector<TimeSpan> stillSpans(std::span<const std::vector<Curve>> curvesOfBones,
                                               double length, bool loops);

/// The pose `share` of the way from one to the other.
[[nodiscard]] Pose blended(const Pose& from, const Pose& to, double share);

}  // namespace qf
