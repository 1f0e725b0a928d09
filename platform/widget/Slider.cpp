/*
 * Turns touches on a bar into whole percentages and draws a thumb at the tip of its fill. onDrag()
 * passes each touch to Widget::onTouch(), and react() sets the percentage and tells the listener
 * if it changed.
 */
#include "platform/widget/Slider.h"

#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {
namespace {

constexpr Color kDisabledShade = Color::rgb(0x808080);
constexpr double kHeldThumbScale = 1.15;
/// Less than the thumb's own reach, which would take taps from the buttons that flank most sliders.
constexpr double kReachPastEnds = 16;

}  // namespace

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb) : LoadingBar(fill) {
    setTouchable(true);
    setTrackImage(track);
    setThumbImage(thumb);
}

std::unique_ptr<Node> Slider::cloneSelf() const {
    return std::make_unique<Slider>(*this);
}

void Slider::setThumbImage(std::string_view path) {
    change(thumb_, &l_assets->picture(path));
}

void Slider::setEnabled(bool enabled) {
    setTouchable(enabled);
    change(bright_, enabled);
}

bool Slider::claimsTouch(Vec2 point) const {
    // A track of 200 by 20 with a thumb 40 high takes touches in 232 by 40 around its centre.
    const Size reach{size().width + 2 * kReachPastEnds, std::max(size().height, thumb_->size().height)};
    return touchable() && Rect::around(size().center(), reach).contains(point);
}

bool Slider::onDrag(const Touch& touch) {
    // Calls the base class by name, since the slider's own onTouch() does nothing.
    Widget::onTouch(touch);
    return true;
}

void Slider::react(const Touch& touch) {
    if (touch.finished() || !touchable()) return;
    const double before = percent();
    // Rounded here because setPercent() cuts the fraction off: 49.6 becomes 50, not 49.
    setPercent(std::round(percentAt(pointFromScene(touch.point).x)));
    if (percent() != before) listener_(static_cast<int>(percent()));
}

void Slider::draw(DrawList& list, const DrawState& state) {
    const Color color = bright_ ? state.color : state.color * kDisabledShade;
    LoadingBar::draw(list, {state.toScene, color});

    // Only the drawing grows; claimsTouch() keeps to the thumb's plain size.
    const double scale = pressed() ? kHeldThumbScale : 1;
    const Vec2 middle{tip(), size().height / 2};
    list.picture(*thumb_, Rect::around(middle, thumb_->size() * scale), state.toScene, {color});
}

}  // namespace qf
