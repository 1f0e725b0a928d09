/*
 * Counts the scheduler's ticks and, at each beat of a half-second metronome, writes the rate into
 * a label on the running scene. The label belongs to the scene, so it is held weakly and made anew
 * after a scene change.
 */
#include "src/app/FrameRateDisplay.h"

#include <limits>

#include <fmt/format.h>

#include "platform/scene/Director.h"
#include "platform/widget/Text.h"

namespace qf {
namespace {

constexpr double kRefreshSeconds = 0.5;
constexpr double kEveryFrame = 0;
constexpr Vec2 kCorner{8, 8};

Text& addLabel(Scene& scene) {
    auto& label = scene.add<Text>();
    label.setName("Label_frameRate");
    label.setAnchor(anchors::kBottomLeft);
    label.setPosition(kCorner);
    label.setZOrder(std::numeric_limits<int>::max());
    return label;
}

}  // namespace

FrameRateDisplay::FrameRateDisplay() : refresh_(kRefreshSeconds) {
    l_scheduler->every(kEveryFrame, {this, &FrameRateDisplay::countFrame});
}

void FrameRateDisplay::countFrame(double seconds) {
    ++frames_;
    const auto elapsed = refresh_.advance(seconds);
    auto* scene = l_director->runningScene();
    if (!elapsed || !scene) return;
    // A label left in a scene that no longer runs is dropped here, and the next line then finds
    // label_ empty and adds one to the current scene.
    if (label_ && !label_->running()) label_->remove();
    if (!label_) label_ = &addLabel(*scene);
    // Divides by the time that the metronome hands back: 30 frames in 0.6 s read as 50.0 fps. The
    // exchange also starts the next count at 0.
    label_->setText(fmt::format("{:.1f} fps", std::exchange(frames_, 0) / *elapsed));
}

}  // namespace qf
