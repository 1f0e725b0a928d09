#include "platform/window/FrameStats.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {
namespace {

constexpr double kRenewalSeconds = 0.5;
constexpr double kFontSize = 18;
constexpr Vec2 kCorner{8, 8};
constexpr Outline kRim{Color::rgb(0x000000), 2};
/// Left of the figures, a square whose shade turns every frame: a frame that showed nothing new would not be
/// presented, and the time between two frames would then count the frames skipped as one long one.
constexpr Rect kTick{1, 10, 5, 5};
constexpr std::array kTickShades{Color::rgb(0xffffff), Color::rgb(0x808080)};

}  // namespace

void FrameStats::addTo(DrawList& list) {
    ++frames_;
    const double elapsed = l_clock->seconds() - since_;
    if (elapsed >= kRenewalSeconds) {
        layout_.set(fmt::format("{:.0f} fps, {} draw calls, {} vertices", frames_ / elapsed,
                                list.batches().size(), list.vertices().size()),
                    {&l_assets->font("body"), kFontSize});
        since_ += elapsed;
        frames_ = 0;
    }
    list.text(layout_, kCorner, {}, {}, kRim);
    tick_ = !tick_;
    list.fill(kTick, {}, {kTickShades[tick_ ? 1 : 0]});
}

}  // namespace qf
