/*
 * Draws a cloud of particles without storing any of them. On each frame draw() works out from the
 * clock which particles are alive and how old they are, and drawParticle() rebuilds each one's
 * course from a seed and that age. The same seed must therefore give the same rolls in the same
 * order on every frame.
 */
#include "platform/armature/ParticleEmitter.h"

#include <cmath>

#include "platform/armature/EffectLibrary.h"
#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"

namespace qf {
namespace {

/// The shares of its life over which a particle fades in and out.
constexpr double kFadeIn = 0.05;
constexpr double kFadeOut = 0.4;

/// A particle's own run of chance, which is the same on every frame. It leaves the game's source untouched.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * kSpread) {}

    double roll(ParticleData::Range range) {
        constexpr int kHalf = 32;
        // Adding 1 keeps the state from sticking at 0. The upper 32 bits become a share from 0 up
        // to but not including 1.
        state_ = (state_ ^ (state_ >> kHalf)) * kSpread + 1;
        return std::lerp(range.low, range.high, std::ldexp(static_cast<double>(state_ >> kHalf), -kHalf));
    }

private:
    static constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;

    std::uint64_t state_;
};

Color mixed(Color from, Color to, double share) {
    const auto channel = [share](double a, double b) {
        return static_cast<std::uint8_t>(std::lerp(a, b, share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view path) : data_(&l_effects->particles(path)) {}

bool ParticleEmitter::finished() const {
    // The last birth comes before `duration` is over, so by then even the longest life has ended.
    return startedAt_ && !data_->loops &&
           l_scheduler->now() - *startedAt_ >= data_->duration + data_->life.high;
}

std::unique_ptr<Node> ParticleEmitter::cloneSelf() const {
    return std::make_unique<ParticleEmitter>(*this);
}

void ParticleEmitter::onEnter() {
    // Coming back into the scene does not start the effect afresh.
    if (!startedAt_) startedAt_ = l_scheduler->now();
}

void ParticleEmitter::draw(DrawList& list, const DrawState& state) {
    if (!startedAt_ || finished()) return;

    // A looping emitter sends each particle out again, on a new course, once the longest life has passed.
    const double round = std::max(data_->duration, data_->life.high);
    const double birthSpan = data_->loops ? round : data_->duration;
    list.pushPlaying();
    for (int index = 0; index < data_->count; ++index) {
        // Births are spread evenly. With 4 looping particles and a round of 2 seconds, particle 1
        // is born at 0.5; at 4.7 its age is 4.2, so it is in round 2 with seed 2 * 4 + 1 + 1 = 10
        // and age 0.2. No two rounds share a seed.
        const double age = l_scheduler->now() - *startedAt_ - birthSpan * index / data_->count;
        if (age < 0) continue;
        const double rounds = data_->loops ? std::floor(age / round) : 0;
        drawParticle(list, state, static_cast<std::uint64_t>(rounds) * data_->count + index + 1,
                     age - rounds * round);
    }
    list.popPlaying();
    invalidate();
}

void ParticleEmitter::drawParticle(DrawList& list, const DrawState& state, std::uint64_t seed,
                                   double age) const {
    Dice dice{seed};
    const double spent = age / dice.roll(data_->life);
    if (spent >= 1) return;

    const Vec2 half = data_->area / 2;
    // Braces are evaluated from left to right, so x is rolled before y; plain function arguments
    // would leave that order open.
    const Vec2 birthplace{dice.roll({-half.x, half.x}), dice.roll({-half.y, half.y})};
    const double heading = dice.roll(data_->angle) * kRadiansPerDegree;
    // An angle of 0 degrees gives (0, 1), and 90 gives (1, 0).
    const Vec2 velocity = Vec2{std::sin(heading), std::cos(heading)} * dice.roll(data_->speed);
    const Vec2 position = birthplace + velocity * age + data_->gravity * (age * age / 2);
    const double scale = dice.roll(data_->scale) * std::lerp(1.0, data_->endScale, spent);
    // The lower of two ramps counts: 0.4 when 0.02 of the life is spent, and 0.5 at 0.8.
    const double opacity = std::min(spent / kFadeIn, (1 - spent) / kFadeOut);

    const Size size = data_->picture->size();
    const Affine place = Affine::place(position, {scale, scale}, dice.roll(data_->spin) * age, size.center());
    const Color color = state.color.faded(opacity) * mixed(data_->tint, data_->endTint, spent);
    list.picture(*data_->picture, Rect::of(size), state.toScene * place,
                 {.color = color, .additive = data_->glow});
}

}  // namespace qf
