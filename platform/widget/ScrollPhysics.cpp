#include "platform/widget/ScrollPhysics.h"

namespace qf {
namespace {

constexpr double kStretchGive = 0.55;  // Of the finger's step, at the very edge.
constexpr double kFriction = 2.6;      // Speed decays by e^-kFriction a second.
constexpr double kSpringRate = 16;
constexpr double kRestingSpeed = 12;
constexpr double kRestingDistance = 0.5;
constexpr double kTopSpeed = 6000;
constexpr double kVelocityMemory = 0.025;
constexpr double kFingerRest = 0.08;

}  // namespace

double overshoot(double offset, double range) {
    return offset - std::clamp(offset, 0.0, range);
}

double stretched(double offset, double step, double range, double reach) {
    if (reach <= 0) return std::clamp(offset + step, 0.0, range);
    // Map the offset back to where the finger would have it, step there, and map forward again.
    const double before = overshoot(offset, range);
    const double share = std::min(std::abs(before) / reach, std::nextafter(1.0, 0.0));
    const double free = offset - before + before / (kStretchGive * (1 - share)) + step;
    const double pull = overshoot(free, range);
    return free - pull + kStretchGive * pull / (1 + kStretchGive * std::abs(pull) / reach);
}

void Coasting::advance(double seconds, double range, bool bounces) {
    const double outside = overshoot(offset, range);
    if (outside == 0) {
        const double decay = std::exp(-kFriction * seconds);
        offset += velocity * (1 - decay) / kFriction;
        velocity *= decay;
    } else {
        // A critically damped spring, in closed form so that a long frame cannot upset it.
        const double decay = std::exp(-kSpringRate * seconds);
        const double drive = velocity + kSpringRate * outside;
        offset += (outside + drive * seconds) * decay - outside;
        velocity = (velocity - kSpringRate * drive * seconds) * decay;
    }

    const double left = overshoot(offset, range);
    const bool stopped = std::abs(velocity) < kRestingSpeed && std::abs(left) < kRestingDistance;
    const bool blocked = left != 0 && (!bounces || left * outside < 0);
    if (stopped || blocked) *this = {std::clamp(offset, 0.0, range), 0};
}

void VelocityTracker::add(Vec2 step, double now) {
    untimed_ += step;
    const double seconds = now - lastTime_;
    if (seconds <= 0) return;
    const double kept = std::exp(-seconds / kVelocityMemory);
    velocity_ = velocity_ * kept + untimed_ / seconds * (1 - kept);
    untimed_ = {};
    lastTime_ = now;
}

Vec2 VelocityTracker::velocity(double now) const {
    if (now - lastTime_ > kFingerRest) return {};
    return {std::clamp(velocity_.x, -kTopSpeed, kTopSpeed), std::clamp(velocity_.y, -kTopSpeed, kTopSpeed)};
}

}  // namespace qf
