/*
 * Turns a raw touch into the pressed state, then the subclass's reaction, then the listener's
 * call.
 */
#include "platform/widget/Widget.h"

namespace qf {

// A copy starts unpressed and without a listener.
Widget::Widget(const Widget& other) : Node(other), touchable_(other.touchable_), swallows_(other.swallows_) {}

std::unique_ptr<Node> Widget::cloneSelf() const {
    return std::make_unique<Widget>(*this);
}

bool Widget::claimsTouch(Vec2 point) const {
    return touchable_ && ownBounds().contains(point);
}

void Widget::onTouch(const Touch& touch) {
    const bool over = shown() && claimsTouch(pointFromScene(touch.point));
    Touch reported = touch;
    // Hiding the widget during a touch also turns the release into a cancel.
    if (touch.phase == TouchPhase::Ended && !over) reported.phase = TouchPhase::Cancelled;

    change(pressed_, over && !touch.finished());
    react(reported);
    listener_(reported);
}

}  // namespace qf
