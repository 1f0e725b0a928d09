/*
 * Shows part of one content node through a clipped window and scrolls by moving that node. offset_
 * holds how far the window lies from the content's top left; drags, glides and coasting change it
 * through moveTo(), which places the content and reports events, while fitContent() writes it
 * directly and reports nothing. A finger's touch runs through beginDrag(), continueDrag() and
 * endDrag(), and after a drag onRelease() starts the coasting that stop() ends. Scrolling from
 * code lays the view out first, so that the range it clamps to is current.
 */
#include "platform/widget/ScrollView.h"

#include "platform/widget/ScrollBar.h"

namespace qf {
namespace {

using enum ScrollviewEventType;

/// A touch on content that moves faster than this only stops it, and taps nothing.
constexpr double kCatchSpeed = 150;
constexpr double kWheelStep = 110;
constexpr double kWheelSeconds = 0.18;
constexpr double kWheelBumpSpeed = 900;
/// Within half a unit of its end, a view counts as scrolled to it.
constexpr double kEndSlack = 0.5;

// Equal parts count as vertical.
Vec2 dominantPart(Vec2 vector) {
    return std::abs(vector.x) > std::abs(vector.y) ? Vec2{vector.x, 0} : Vec2{0, vector.y};
}

/// The least change to a window that brings a stretch into it, or at least the stretch's start.
double shiftToShow(double start, double end, double window) {
    // With a window of 300, a stretch from 350 to 420 gives 120, which brings its end to the edge.
    // One from 50 to 450 is too long and gives 50, its start. One that already fits gives 0.
    return std::min(start, std::max(end - window, 0.0));
}

}  // namespace

// Passes changes among the scrolled children on to the view, and lets the view choose which of
// them to offer for a given area.
class ScrollView::Content final : public Node {
public:
    explicit Content(ScrollView& view) : view_(view) {}

    using Node::attach;

private:
    void onChildrenChanged(const Node& child) override { view_.onContentChildChanged(child); }

    [[nodiscard]] std::span<const std::unique_ptr<Node>> childrenInView(const Affine& toScene,
                                                                        const Rect& view) const override {
        // The area comes in scene space, but contentIn() expects the content's own.
        return view_.contentIn(toScene.inverted().apply(view));
    }

    ScrollView& view_;
};

ScrollView::ScrollView(ScrollDirection direction) : content_(&attachContent()), direction_(direction) {
    setTouchable(true);
    setClipping(true);
}

// Takes over settings and sizes but not the listener, a drag or any motion. The offset is clamped
// because nothing would spring a copy back if the original was stretched at that moment.
ScrollView::ScrollView(const ScrollView& other)
    : Panel(other),
      content_(&attachContent()),
      direction_(other.direction_),
      bounces_(other.bounces_),
      wantedInnerSize_(other.wantedInnerSize_),
      inner_(other.inner_),
      reservedHeight_(other.reservedHeight_),
      offset_(other.clamped(other.offset_)),
      fittedHeight_(other.fittedHeight_) {
    // Must come before placeContent(), which reads the content's height through spareHeight().
    content_->setSize(other.content_->size());
    placeContent();
}

// Returns the first child, so it has to run before anything else is attached to the view.
Node& ScrollView::attachContent() {
    attach(std::make_unique<Content>(*this));
    return *children().front();
}

std::unique_ptr<Node> ScrollView::cloneSelf() const {
    return std::make_unique<ScrollView>(*this);
}

void ScrollView::cloneChildrenOf(const Node& original) {
    const auto& view = static_cast<const ScrollView&>(original);
    for (const auto& child : view.content_->children()) {
        content_->addChild(child->clone());
    }
    for (const auto& child : view.children()) {
        // The copy's constructor has already made its own content, and the bar is made anew below,
        // so that content_ and bar_ point to nodes of the copy.
        if (child.get() != view.content_ && child.get() != view.bar_) attach(child->clone());
    }
    setShowScrollBar(view.bar_ != nullptr);
}

void ScrollView::setShowScrollBar(bool show) {
    if (!show || bar_) return;
    auto bar = std::make_unique<ScrollBar>();
    bar_ = bar.get();
    attach(std::move(bar));
    bar_->follow(size(), contentRect());
}

void ScrollView::setDirection(ScrollDirection direction) {
    direction_ = direction;
    onContentChanged();
}

// The content

void ScrollView::removeAllChildren() {
    // Ends the motion and clears velocity_ too, which stopping the content's actions alone would
    // leave set.
    stop();
    content_->stopAllActions();
    content_->removeAllChildren();
    fitContent();
}

void ScrollView::moveAllChildrenTo(Node& parent) {
    stop();
    content_->stopAllActions();
    // Ends only when the content is empty, so `parent` must not be the content itself.
    while (!content_->children().empty()) {
        content_->children().back()->moveTo(parent);
    }
    fitContent();
}

Node* ScrollView::childByName(std::string_view name) const {
    return content_->childByName(name);
}

void ScrollView::insertContent(std::unique_ptr<Node> child, std::size_t index) {
    // The cast holds because content_ is only ever set from attachContent(), which makes a
    // Content.
    static_cast<Content*>(content_)->attach(std::move(child), index);
}

std::span<const std::unique_ptr<Node>> ScrollView::contentIn(const Rect& /*area*/) const {
    return content_->children();
}

Size ScrollView::innerSize() {
    layOut();
    return inner_;
}

void ScrollView::setInnerSize(Size size) {
    wantedInnerSize_ = size;
    fitContent();
}

Vec2 ScrollView::innerPosition() {
    layOut();
    // Leaves out the spare room below the inner size. With a view 300 high and an inner height of
    // 1000, y is -700 at the top and 0 at the bottom.
    return content_->position() + Vec2{0, spareHeight()};
}

void ScrollView::setInnerPosition(Vec2 position) {
    layOut();
    // Undoes innerPosition(): with a range of 700, y = -700 becomes offset 0 and y = 0 becomes
    // offset 700.
    scrollTo({-position.x, position.y + range().y});
}

void ScrollView::onSizeChanged() {
    // Short content grows with the view, and its children would be left at the bottom.
    const double before = content_->size().height;
    fitContent();
    // Positions count from the bottom. If the content grows from 300 to 400, each child moves up
    // by 100 and keeps its distance from the top.
    for (const auto& child : content_->children()) {
        child->setY(child->position().y + content_->size().height - before);
    }
}

void ScrollView::reserveHeight(double height) {
    reservedHeight_ = height;
    fitContent();
}

void ScrollView::fitContent() {
    // Uses the old inner size but the view's present size, which is why the height at the last fit
    // is kept apart in fittedHeight_.
    const Vec2 before = range();
    // A view that was scrolled to the end of a long content, as a chat is to its last line, stays at that end
    // when it changes height; any other keeps what is at its top.
    const double rangeAsPlaced = std::max(inner_.height - fittedHeight_, 0.0);
    // For example, an inner height of 1000 in a view of 300 has its end at 700, and an offset of
    // 699.6 counts as there. If the view grows to 500, the offset becomes 500. A fitted height of
    // 0 means that there is no earlier place to keep.
    const bool keepsEnd = fittedHeight_ > 0 && size().height != fittedHeight_ && rangeAsPlaced > 0 &&
                          offset_.y >= rangeAsPlaced - kEndSlack;
    fittedHeight_ = size().height;
    inner_ = {std::max(wantedInnerSize_.width, size().width),
              std::max(wantedInnerSize_.height, size().height)};
    content_->setSize({inner_.width, std::max(inner_.height, reservedHeight_)});
    if (keepsEnd) offset_.y = range().y;

    // Content that is stretched past an end stays so, unless that end has moved towards the view.
    const bool moving = (drag_ && drag_->taken) || coasting_.active();
    const bool shrank = range().x < before.x || range().y < before.y;
    if (!moving || shrank) offset_ = clamped(offset_);
    // Needed even if the offset stands, since the position also depends on the range and the spare
    // height.
    placeContent();
    // The bar is as long as the view's share of the content, though it shows only as the view scrolls.
    if (bar_) bar_->follow(size(), contentRect());
}

Vec2 ScrollView::range() const {
    return {std::max(inner_.width - size().width, 0.0), std::max(inner_.height - size().height, 0.0)};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    return {std::clamp(offset.x, 0.0, range().x), std::clamp(offset.y, 0.0, range().y)};
}

// Scrolling from code

Vec2 ScrollView::scrollOffset() {
    layOut();
    return offset_;
}

void ScrollView::scrollTo(Vec2 offset, double seconds) {
    layOut();
    stop();
    // Kept in a member so that a turn of the wheel during the glide can add to it.
    glideTarget_ = clamped(offset);
    if (seconds <= 0) return moveTo(glideTarget_);

    const auto step = [this, from = offset_](double progress) {
        // The target is clamped at each step because the range may shrink while the glide runs.
        moveTo(from * (1 - progress) + clamped(glideTarget_) * progress);
    };
    gliding_ = content_->run(act::tween(seconds, step, Ease::Out));
}

void ScrollView::scrollToPercent(double percent, double seconds) {
    layOut();
    // NaN is caught first, since std::clamp would let it through. With a range of 700, 50 percent
    // gives 350; an axis that the view does not scroll along goes to 0.
    scrollTo(alongAxes(range()) * (std::isnan(percent) ? 0 : std::clamp(percent / 100, 0.0, 1.0)), seconds);
}

void ScrollView::scrollToTop(double seconds) {
    scrollTo({offset_.x, 0}, seconds);
}

void ScrollView::scrollToBottom(double seconds) {
    // The inner height lies at or past the end of the range, and scrollTo() clamps it to that end.
    scrollTo({offset_.x, innerSize().height}, seconds);
}

void ScrollView::scrollToLeft(double seconds) {
    scrollTo({0, offset_.y}, seconds);
}

void ScrollView::scrollToRight(double seconds) {
    scrollTo({innerSize().width, offset_.y}, seconds);
}

void ScrollView::scrollIntoView(const Node& node, double seconds) {
    layOut();
    const Rect box = toScene().inverted().apply(node.sceneBounds());
    const auto [width, height] = size();
    // Offsets grow downwards but y grows upwards, so both edges are measured from the view's top.
    // In a view 300 high, a box from y = -80 to -20 lies 320 to 380 down, which gives a shift of
    // 80.
    const Vec2 shift{shiftToShow(box.x, box.right(), width),
                     shiftToShow(height - box.top(), height - box.y, height)};
    scrollTo(offset_ + shift, seconds);
}

// Input

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : vector.x,
            direction_ == ScrollDirection::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::offsetStep(Vec2 sceneFrom, Vec2 sceneTo) const {
    // Measured in the view's own space, so that the content follows the finger when the view is
    // scaled. A finger that moves up by 10 raises the offset's y by 10.
    const Vec2 step = pointFromScene(sceneTo) - pointFromScene(sceneFrom);
    return {-step.x, step.y};
}

bool ScrollView::canScroll(Vec2 step) const {
    // Both sides are clamped, so a step that stays beyond an end does not count as scrolling.
    return clamped(offset_ + alongAxes(step)) != clamped(offset_);
}

bool ScrollView::outerViewScrollsAlong(Vec2 step) const {
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* outer = dynamic_cast<const ScrollView*>(node);
        if (!outer || !outer->touchable() || outer->alongAxes(step) == Vec2{}) continue;
        if (outer->bounces_ || outer->canScroll(step)) return true;
    }
    return false;
}

// Judges the whole travel since the touch began. In a vertical list within a horizontal one, a
// travel of (40, 30) heads along (40, 0), which the list cannot follow, so it leaves the drag to
// the outer view.
bool ScrollView::wantsDrag(const Touch& touch) const {
    const Vec2 travel = offsetStep(touch.start, touch.point);
    const bool rigid = !bounces_ && alongAxes(range()) == Vec2{};
    if (rigid || alongAxes(travel).length() < kDragSlop) return false;
    const Vec2 heading = dominantPart(travel);
    return canScroll(heading) || !outerViewScrollsAlong(heading);
}

bool ScrollView::onDrag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return beginDrag(touch);
    // Only the finger that came down last moves the content; events of an earlier one end here.
    if (!drag_ || drag_->touchId != touch.id) return false;
    if (touch.phase == TouchPhase::Moved) return continueDrag(touch);
    endDrag(touch);
    return false;
}

bool ScrollView::beginDrag(const Touch& touch) {
    // Both flags are read before drag_ is replaced and stop() clears the velocity. Content
    // springing back from beyond an end does not count as flying, so a touch on it can still
    // become a tap.
    const bool flying = offset_ == clamped(offset_) && velocity_.length() > kCatchSpeed;
    const bool held = drag_ && drag_->taken && drag_->touchId != touch.id;
    drag_ = Drag{touch.id, flying || held, VelocityTracker{l_scheduler->now()}};
    if (drag_->taken) stop();
    return drag_->taken;
}

bool ScrollView::continueDrag(const Touch& touch) {
    const Vec2 step = alongAxes(offsetStep(touch.previous, touch.point));
    // Fed before the drag is taken as well, so that the speed at release takes in the first steps.
    drag_->tracker.add(step, l_scheduler->now());
    if (!drag_->taken && !wantsDrag(touch)) return false;

    drag_->taken = true;
    stop();
    // With no reach, stretched() merely clamps to the range.
    const Size reach = bounces_ ? size() : Size{};
    moveTo({stretched(offset_.x, step.x, range().x, reach.width),
            stretched(offset_.y, step.y, range().y, reach.height)});
    return true;
}

void ScrollView::endDrag(const Touch& touch) {
    // Cleared first, so that whatever onRelease() or onTap() sets off finds no drag under way.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    const bool lifted = touch.phase == TouchPhase::Ended;
    if (drag.taken) {
        const Vec2 beyond = offset_ - clamped(offset_);
        // A touch that was cancelled lets go without speed: stretched content still springs back,
        // but no bounce is reported.
        onRelease(lifted ? drag.tracker.velocity(l_scheduler->now()) : Vec2{});
        if (lifted) reportBounce(beyond);
    } else if (lifted && (touch.point - touch.start).length() < kDragSlop) {
        onTap(touch.point);
    }
}

bool ScrollView::onWheel(Vec2 /*point*/, double amount) {
    if (!touchable() || amount == 0) return false;
    layOut();
    const Vec2 heading = direction_ == ScrollDirection::Horizontal ? Vec2{-amount, 0} : Vec2{0, -amount};
    if (canScroll(heading)) {
        // Quick turns add up: from offset 0, two turns of -1 aim at 110 and then 220, even if the
        // first glide has barely begun.
        scrollTo((gliding_.active() ? glideTarget_ : offset_) + heading * kWheelStep, kWheelSeconds);
        return true;
    }
    if (outerViewScrollsAlong(heading)) return false;
    // At an end with no outer view to take the turn, the content gets a push past it. One push has
    // to settle before the next.
    if (bounces_ && !coasting_.active()) onRelease(heading * (kWheelBumpSpeed / heading.length()));
    return true;
}

// Motion

void ScrollView::onRelease(Vec2 velocity) {
    // Must come before the new velocity is set, since it clears the old one.
    stop();
    velocity_ = velocity;
    coasting_ = content_->every(0, [this](double seconds) { coast(seconds); });
}

void ScrollView::coast(double seconds) {
    Coasting x{offset_.x, velocity_.x};
    Coasting y{offset_.y, velocity_.y};
    x.advance(seconds, range().x, bounces_);
    y.advance(seconds, range().y, bounces_);
    velocity_ = {x.velocity, y.velocity};
    // Stops before moveTo(), so that a scroll started by the listener is not cancelled here.
    if (x.resting(range().x) && y.resting(range().y)) stop();

    const bool wasInRange = offset_ == clamped(offset_);
    moveTo({x.offset, y.offset});
    // Reports only the step that leaves the range; endDrag() has reported content let go outside
    // it.
    if (wasInRange) reportBounce(offset_ - clamped(offset_));
}

void ScrollView::stop() {
    coasting_.cancel();
    gliding_.cancel();
    velocity_ = {};
}

void ScrollView::moveTo(Vec2 offset) {
    // Stored before any report, so that a listener reads the new offset.
    const Vec2 from = std::exchange(offset_, offset);
    if (from == offset) return;
    placeContent();

    const Vec2 end = range();
    report(SCROLLVIEW_EVENT_SCROLLING);
    // An end is reported only on reaching it: with the end at 700, going from 690 to 700 reports
    // it, and going on to 720 does not.
    if (from.y > 0 && offset.y <= 0) report(SCROLLVIEW_EVENT_SCROLL_TO_TOP);
    if (from.y < end.y && offset.y >= end.y) report(SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM);
    if (from.x > 0 && offset.x <= 0) report(SCROLLVIEW_EVENT_SCROLL_TO_LEFT);
    if (from.x < end.x && offset.x >= end.x) report(SCROLLVIEW_EVENT_SCROLL_TO_RIGHT);
}

void ScrollView::placeContent() {
    // With a range of 700 and 200 of spare height, offset 0 puts the content at y = -900, its top
    // level with the view's.
    content_->setPosition({-offset_.x, offset_.y - range().y - spareHeight()});
}

void ScrollView::reportBounce(Vec2 beyond) {
    if (beyond.y != 0) report(beyond.y < 0 ? SCROLLVIEW_EVENT_BOUNCE_TOP : SCROLLVIEW_EVENT_BOUNCE_BOTTOM);
    if (beyond.x != 0) report(beyond.x < 0 ? SCROLLVIEW_EVENT_BOUNCE_LEFT : SCROLLVIEW_EVENT_BOUNCE_RIGHT);
}

Rect ScrollView::contentRect() const {
    return Rect::of(inner_, content_->position() + Vec2{0, spareHeight()});
}

void ScrollView::report(ScrollviewEventType event) {
    if (bar_) bar_->onScrollEvent(size(), contentRect());
    listener_(event);
}

}  // namespace qf
