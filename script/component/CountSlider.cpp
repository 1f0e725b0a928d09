/*
 * Routes slider moves, button taps and calls from code into show, which stores the count, updates
 * the buttons and number, and tells the listener. Call bind before any reset or setCount, since
 * these use the bound slider; bind itself sets no count.
 */
#include "script/component/CountSlider.h"

#include "script/base/util/Number.h"

namespace qf {

void CountSlider::bind(const Widgets& widgets, Callback<void(std::int64_t)> listener) {
    widgets_ = widgets;
    listener_ = std::move(listener);
    bindStep(widgets.minus, -1);
    bindStep(widgets.plus, 1);
    // Unless it snaps, the thumb stays under the finger, although the count may stand for a slightly lower
    // percentage.
    const auto follow = [this](int percent) {
        // With a maximum of 7, 50 % gives 3; snapping then moves the thumb back to about 42.9 %.
        const std::int64_t count = countAtPercent(percent, maximum_);
        if (widgets_.snapThumb) moveSliderTo(count);
        show(count);
    };
    widgets.slider->setPercentListener({this, follow});
}

void CountSlider::bindStep(Button* button, int step) {
    if (!button) return;
    const auto onTouch = [this, step](const Touch& touch) {
        // The sum saturates and setCount clamps it, so a count of 5 over a maximum of 3 drops to 3
        // on one minus tap.
        if (touch.phase == TouchPhase::Ended) setCount(addSaturating(count_, step * step_));
    };
    button->setTouchListener({this, onTouch});
}

void CountSlider::reset(std::int64_t maximum, std::int64_t count) {
    resetUnclamped(maximum, std::min(count, maximum));
}

void CountSlider::resetUnclamped(std::int64_t maximum, std::int64_t count) {
    maximum_ = std::max<std::int64_t>(maximum, 0);
    count = std::max<std::int64_t>(count, 0);
    // A count above a maximum of 0 keeps the slider enabled, so the player can still bring it
    // down.
    widgets_.slider->setEnabled(maximum_ > 0 || count > 0);
    moveSliderTo(count);
    show(count);
}

void CountSlider::setCount(std::int64_t count) {
    moveSliderTo(count);
    show(std::clamp<std::int64_t>(count, 0, maximum_));
}

void CountSlider::moveSliderTo(std::int64_t count) {
    widgets_.slider->setPercent(
        divideOrZero(static_cast<double>(count) * Slider::kFull, static_cast<double>(maximum_)));
}

void CountSlider::show(std::int64_t count) {
    // Stored before the listener runs, so that a listener calling count() reads the new value.
    count_ = count;
    if (widgets_.minus) widgets_.minus->setEnabled(count_ > 0);
    if (widgets_.plus) widgets_.plus->setEnabled(count_ < maximum_);
    if (widgets_.number) widgets_.number->setText(std::to_string(count_));
    listener_(count_);
}

}  // namespace qf
