/*
 * Works out where a bone stands at a given time, and when nothing moves. applyCurves() writes the
 * value of each curve in force into a pose, and blended() mixes two such poses. stillSpans()
 * foretells from the keys alone when applyCurves() would keep giving the same pose, so the two
 * must agree on shifting, wrapping and taking over.
 */
#include "platform/armature/Keyframes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/StringMap.h"

namespace qf {
namespace {

using Channel = Curve::Channel;

constexpr std::pair<std::string_view, Channel> kChannels[] = {{"x", Channel::X},
                                                              {"y", Channel::Y},
                                                              {"scaleX", Channel::ScaleX},
                                                              {"scaleY", Channel::ScaleY},
                                                              {"rotation", Channel::Rotation},
                                                              {"opacity", Channel::Opacity}};
constexpr std::pair<std::string_view, Ease> kEases[] = {{"linear", Ease::Linear},
                                                        {"in", Ease::In},
                                                        {"out", Ease::Out},
                                                        {"in-out", Ease::InOut},
                                                        {"back", Ease::BackOut}};

double& channelOf(Pose& pose, Curve::Channel channel) {
    switch (channel) {
        case Curve::Channel::X: return pose.offset.x;
        case Curve::Channel::Y: return pose.offset.y;
        case Curve::Channel::ScaleX: return pose.scale.x;
        case Curve::Channel::ScaleY: return pose.scale.y;
        case Curve::Channel::Rotation: return pose.rotation;
        case Curve::Channel::Opacity: break;
    }
    return pose.opacity;
}

}  // namespace

double Curve::valueAt(double time) const {
    // `next` is the first key later than `time`, so the division below has a positive divisor even
    // where keys share a time; of those, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *(next - 1);
    return std::lerp(last.value, next->value, eased(ease, (time - last.time) / (next->time - last.time)));
}

std::optional<Channel> channelNamed(std::string_view name) {
    return lookUp(kChannels, name);
}

std::optional<Ease> easeNamed(std::string_view name) {
    return lookUp(kEases, name);
}

void applyCurves(std::span<const Curve> curves, double time, double length, Pose& pose) {
    unsigned channelsSet = 0;
    for (const Curve& curve : curves) {
        const double shifted = time + curve.shift;
        const double own = shifted > length ? shifted - length : shifted;
        const unsigned channel = 1U << static_cast<unsigned>(curve.channel);
        // The first curve of a channel applies even before its first key, but later ones wait for
        // theirs. With X curves that begin at 0 and 1, the second is skipped at 0.4 and overwrites
        // the first from 1 on.
        if ((channelsSet & channel) != 0 && own < curve.keys.front().time) continue;
        channelsSet |= channel;
        channelOf(pose, curve.channel) = curve.valueAt(own);
    }
}

std::vector<TimeSpan> stillSpans(std::span<const std::vector<Curve>> curvesOfBones, double length,
                                 bool loops) {
    // Where some curve moves, as spans of the movement's time; a moment of change is a span of no width.
    std::vector<TimeSpan> moving;
    for (const std::vector<Curve>& curves : curvesOfBones) {
        for (const Curve& curve : curves) {
            const double shift = std::clamp(curve.shift, 0.0, length);
            // A curve's own time runs `shift` ahead, and wraps round at the movement's end.
            const auto add = [&](double from, double to) {
                // In a movement of 2 seconds with a shift of 0.5, the curve's own 1 to 1.5 falls
                // at 0.5 to 1, and its 0 to 0.4 at 1.5 to 1.9. Its 0.2 to 0.8 straddles the wrap
                // and splits into 1.7 to 2 and 0 to 0.3.
                if (from >= shift) return moving.push_back({from - shift, to - shift});
                if (to <= shift) return moving.push_back({from - shift + length, to - shift + length});
                moving.push_back({from - shift + length, length});
                moving.push_back({0, to - shift});
            };
            for (std::size_t key = 1; key < curve.keys.size(); ++key) {
                const Curve::Key& last = curve.keys[key - 1];
                const Curve::Key& next = curve.keys[key];
                // Between equal keys every ease gives that same value, even one that overshoots.
                if (last.value != next.value) add(last.time, next.time);
            }
            // Taking over a channel can make the value jump although neither curve is moving.
            if (curves.size() > 1) add(curve.keys.front().time, curve.keys.front().time);
            // The curve wraps when its own time reaches the end, which is `shift` before the
            // movement's end.
            if (shift > 0) add(length, length);
        }
    }
    if (loops) moving.push_back({0, 0});
    std::ranges::sort(moving, {}, &TimeSpan::start);

    std::vector<TimeSpan> still;
    double from = 0;
    for (const TimeSpan& span : moving) {
        if (span.start > from) still.push_back({from, span.start});
        // A span may lie inside a longer one before it, so `from` must not step back. A span of no
        // width still parts two still stretches: with a length of 2, a change at 1 leaves 0 to 1
        // and 1 to 2.
        from = std::max(from, span.end);
    }
    if (length > from) still.push_back({from, length});
    return still;
}

Pose blended(const Pose& from, const Pose& to, double share) {
    // The remainder takes the shorter way round: from 0.1 of a turn to 0.9 it goes back by 0.2,
    // not forward by 0.8.
    return {.offset = from.offset + (to.offset - from.offset) * share,
            .scale = from.scale + (to.scale - from.scale) * share,
            .rotation = from.rotation + std::remainder(to.rotation - from.rotation, kFullTurn) * share,
            .opacity = std::lerp(from.opacity, to.opacity, share)};
}

}  // namespace qf
