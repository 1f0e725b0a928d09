#include "platform/window/FrameStats.h"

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
}

}  // namespace qf
