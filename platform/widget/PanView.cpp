/*
 * Moves a content node inside a clipping view as fingers drag it, and hands pinches to a subclass.
 * onDrag() drives a small state machine: a press becomes a drag once it passes the shake
 * threshold, and a second finger turns either into a pinch. A release glides or pulls the content
 * back, and correction() supplies the shift that makes it cover the view again.
 */
#include "platform/widget/PanView.h"

#include <utility>

namespace qf {
namespace {

using Name = PanEvent::Name;

constexpr double kShake = 5;
constexpr double kGlideStep = 10;
constexpr double kGlideFactor = 6;
constexpr double kMotionSeconds = 0.3;
/// Rounding leaves content that lies exactly on an edge this far off it.
constexpr double kNegligible = 1e-6;

double largerAxis(Vec2 vector) {
    return std::max(std::abs(vector.x), std::abs(vector.y));
}

}  // namespace

PanView::PanView(const Rect& viewRect) : content_(&add()) {
    setPosition(viewRect.origin());
    setSize(viewRect.size());
    setClipping(true);
    // Set only after setSize(), so that onSizeChanged() finds no earlier size and leaves the
    // content where it is.
    lastSize_ = size();
}

void PanView::onSizeChanged() {
    if (!lastSize_) return;
    const Size before = *std::exchange(lastSize_, size());
    const Vec2 grown{size().width - before.width, size().height - before.height};
    // Half the growth keeps the middle fixed: a view going from 400 to 500 wide moves its content
    // by 50. The correction must follow, as it measures the shifted content.
    content_->setPosition(content_->position() + grown / 2);
    content_->setPosition(content_->position() + correction());
}

std::unique_ptr<Node> PanView::cloneSelf() const {
    return std::unique_ptr<Node>(new PanView(*this));
}

void PanView::cloneChildrenOf(const Node& original) {
    for (const auto& child : original.children()) {
        Node& copy = addChild(child->clone());
        // The copy constructor leaves content_ null; it must point at the clone's own child, not
        // at the original's.
        if (child.get() == static_cast<const PanView&>(original).content_) content_ = &copy;
    }
}

void PanView::onExit() {
    fingers_ = {};
    gesture_ = Gesture::None;
}

Vec2 PanView::correction() const {
    const Rect extent = toScene().inverted().apply(getScrollNodeRect());
    const auto [width, height] = size();
    // In a view 400 wide, content from 30 to 600 gives -30, closing the gap on the left. Content
    // from 50 to 250 is too narrow and gives -50, so it lies at the left edge.
    const double x = std::min(-extent.x, std::max(width - extent.right(), 0.0));
    const double y = std::max(height - extent.top(), std::min(-extent.y, 0.0));
    return largerAxis({x, y}) < kNegligible ? Vec2{} : Vec2{x, y};
}

bool PanView::claimsTouch(Vec2 point) const {
    return !locked() && ownBounds().contains(point);
}

bool PanView::onDrag(const Touch& touch) {
    // Fingers are followed even while locked, so the count is right once the lock is lifted.
    fingers_.follow(touch);
    if (locked()) {
        gesture_ = Gesture::None;
        return false;
    }
    if (touch.phase == TouchPhase::Began && fingers_.all().size() == 1) {
        press(touch.point);
        return false;
    }
    if (fingers_.all().size() > 1 || gesture_ == Gesture::Pinching) pinch(touch);
    if (gesture_ == Gesture::Pinching || gesture_ == Gesture::Spent) return true;
    if (gesture_ == Gesture::None) return false;

    if (touch.finished()) {
        release(touch);
        return false;
    }
    drag(touch);
    return (touch.point - touch.start).length() >= kDragSlop;
}

void PanView::press(Vec2 point) {
    gesture_ = getScrollNodeRect().contains(point) ? Gesture::Pressed : Gesture::None;
    if (gesture_ == Gesture::None) return;
    stopScrolling();
    report({Name::Began, point});
}

void PanView::drag(const Touch& touch) {
    // The threshold holds only until the drag starts; after that, small steps move the content
    // too. It is tested per axis, so a move of (4, 4) is still a press.
    if (gesture_ == Gesture::Pressed && largerAxis(touch.point - touch.start) < kShake) return;
    gesture_ = Gesture::Dragging;
    lastStep_ = pointFromScene(touch.point) - pointFromScene(touch.previous);
    content_->setPosition(content_->position() + lastStep_);
    if (!bounces_) content_->setPosition(content_->position() + correction());
    report({Name::Moved, touch.point});
}

void PanView::release(const Touch& touch) {
    const bool dragged = std::exchange(gesture_, Gesture::None) == Gesture::Dragging;
    const bool lifted = touch.phase == TouchPhase::Ended;
    // A last step of 12 glides 72 further, while one of 9 goes straight to pullBack().
    if (dragged && lifted && largerAxis(lastStep_) >= kGlideStep && twiningScroll()) {
        glide();
    } else {
        pullBack();
    }
    // A touch that is neither dragged nor lifted, such as a cancelled press, reports nothing.
    if (dragged || lifted) report({dragged ? Name::Ended : Name::Clicked, touch.point});
}

void PanView::pinch(const Touch& touch) {
    const auto fingers = fingers_.all();
    if (fingers.size() < 2) {
        gesture_ = Gesture::Spent;
        return report({Name::Began, touch.point});
    }
    gesture_ = Gesture::Pinching;
    const Vec2 first = fingers[0].point;
    const Vec2 second = fingers[1].point;
    const double before = std::exchange(pinchDistance_, (first - second).length());
    // Fingers 100 and then 120 apart give a ratio of 1.2. Other phases only store the distance, so
    // a new pinch does not start from an old one's.
    if (touch.phase == TouchPhase::Moved && before > 0)
        onPinch((first + second) / 2, pinchDistance_ / before);
}

void PanView::glide() {
    motion_ = content_->run(act::sequence(act::moveBy(kMotionSeconds, lastStep_ * kGlideFactor, Ease::Out),
                                          act::call([this] { pullBack(); })));
}

void PanView::pullBack() {
    // Content that already covers the view stays put, and no ScrollEnd is reported.
    const Vec2 shift = correction();
    if (shift == Vec2{}) return;
    motion_ = content_->run(act::sequence(act::moveBy(kMotionSeconds, shift, Ease::Out),
                                          act::call([this] { report({Name::ScrollEnd}); })));
}

}  // namespace qf
