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
        if ((channelsSet & channel) != 0 && own < curve.keys.front().time) continue;
        channelsSet |= channel;
        channelOf(pose, curve.channel) = curve.valueAt(own);
    }
}

Pose blended(const Pose& from, const Pose& to, double share) {
    return {.offset = from.offset + (to.offset - from.offset) * share,
            .scale = from.scale + (to.scale - from.scale) * share,
            .rotation = from.rotation + std::remainder(to.rotation - from.rotation, kFullTurn) * share,
            .opacity = std::lerp(from.opacity, to.opacity, share)};
}

}  // namespace qf
