#pragma once

#include "platform/widget/Panel.h"
#include "platform/widget/ScrollPhysics.h"

namespace qf {

class ScrollBar;

enum class ScrollDirection { Vertical, Horizontal, Both };

/// SCROLL_TO comes when the content reaches an end. BOUNCE comes once for each pull, fling or turn of the
/// wheel past an end, however short the content is.
enum class ScrollviewEventType {
    SCROLLVIEW_EVENT_SCROLL_TO_TOP,
    SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM,
    SCROLLVIEW_EVENT_SCROLL_TO_LEFT,
    SCROLLVIEW_EVENT_SCROLL_TO_RIGHT,
    SCROLLVIEW_EVENT_SCROLLING,
    SCROLLVIEW_EVENT_BOUNCE_TOP,
    SCROLLVIEW_EVENT_BOUNCE_BOTTOM,
    SCROLLVIEW_EVENT_BOUNCE_LEFT,
    SCROLLVIEW_EVENT_BOUNCE_RIGHT,
};

/// A window onto larger content, which the player drags, flings or turns with the wheel. Children go to the
/// content. What shows at the top left stays there when the view or the content changes size.
class ScrollView : public Panel {
public:
    using ScrollListener = Callback<void(ScrollviewEventType)>;

    explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);
    ScrollView(const ScrollView& other);

    [[nodiscard]] std::string_view kind() const override { return "scroll"; }

    [[nodiscard]] ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction);
    /// Whether the content can be pulled past its ends; off at first, but on for a list.
    void setBounces(bool bounces) { bounces_ = bounces; }
    void setScrollListener(ScrollListener listener) { listener_ = std::move(listener); }
    /// With true, gives the view a vertical bar that shows while it scrolls. The bar is never taken away.
    void setShowScrollBar(bool show);

    // The content

    /// The parent of all that scrolls. Actions run on it end when the view is emptied.
    [[nodiscard]] Node& content() const { return *content_; }
    /// Adds a child that stays in place, in the view's own space.
    void addFixedChild(std::unique_ptr<Node> child) { attach(std::move(child)); }
    void removeAllChildren() override;
    /// Empties the content as removeAllChildren() does, but moves its children, last first, under `parent`,
    /// whole, for a caller that will show them again; with a parent in the scene they stay in it.
    void moveAllChildrenTo(Node& parent);
    [[nodiscard]] Node* childByTag(int tag) const override { return content_->childByTag(tag); }
    [[nodiscard]] Node* childByName(std::string_view name) const override;

    /// Never smaller than the view.
    [[nodiscard]] Size innerSize();
    /// What setInnerSize() asked for last, which may be smaller than the view.
    [[nodiscard]] Size wantedInnerSize() const { return wantedInnerSize_; }
    void setInnerSize(Size size);
    /// Where the content's bottom left corner is: y runs from (view - inner height) at the top up to 0.
    [[nodiscard]] Vec2 innerPosition();
    void setInnerPosition(Vec2 position);

    // Scrolling from code: at once, or slowing down over `seconds`

    /// How far the view is from the content's left and top edges.
    [[nodiscard]] Vec2 scrollOffset();
    void scrollTo(Vec2 offset, double seconds = 0);
    /// 0 is the top or the left end, 100 the other.
    void scrollToPercent(double percent, double seconds = 0);
    void scrollToTop(double seconds = 0);
    void scrollToBottom(double seconds = 0);
    void scrollToLeft(double seconds = 0);
    void scrollToRight(double seconds = 0);
    /// Scrolls no further than it takes to show a descendant.
    void scrollIntoView(const Node& node, double seconds = 0);

    [[nodiscard]] bool catchesDrags() const override { return touchable(); }
    bool onDrag(const Touch& touch) override;
    bool onWheel(Vec2 point, double amount) override;

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void cloneChildrenOf(const Node& original) override;
    void adopt(std::unique_ptr<Node> child) override { content_->addChild(std::move(child)); }
    void onSizeChanged() override;

    void insertContent(std::unique_ptr<Node> child, std::size_t index);
    /// Keeps the content at least this high, with the room beyond the inner size below it, where it never
    /// shows, so that children placed from the top stay where they are while the inner size grows into it.
    void reserveHeight(double height);

    /// The content as a whole changed.
    virtual void onContentChanged() {}
    /// A child of the content came, went or changed its size.
    virtual void onContentChildChanged(const Node& /*child*/) { onContentChanged(); }
    /// The content's children that may show within `area` of the content's space.
    [[nodiscard]] virtual std::span<const std::unique_ptr<Node>> contentIn(const Rect& area) const;

    /// A touch on the view or on anything in it ended without a drag.
    virtual void onTap(Vec2 /*scenePoint*/) {}
    /// The finger let go of the content, whose offset was changing at `velocity`.
    virtual void onRelease(Vec2 velocity);

private:
    class Content;

    struct Drag {
        int touchId = 0;
        bool taken = false;
        VelocityTracker tracker;
    };

    Node& attachContent();
    void fitContent();
    [[nodiscard]] Vec2 range() const;
    /// How far the content reaches below the inner size.
    [[nodiscard]] double spareHeight() const { return content_->size().height - inner_.height; }
    [[nodiscard]] Vec2 clamped(Vec2 offset) const;
    [[nodiscard]] Vec2 alongAxes(Vec2 vector) const;
    [[nodiscard]] Vec2 offsetStep(Vec2 sceneFrom, Vec2 sceneTo) const;
    [[nodiscard]] bool canScroll(Vec2 step) const;
    [[nodiscard]] bool outerViewScrollsAlong(Vec2 step) const;
    [[nodiscard]] bool wantsDrag(const Touch& touch) const;

    bool beginDrag(const Touch& touch);
    bool continueDrag(const Touch& touch);
    void endDrag(const Touch& touch);

    void coast(double seconds);
    void stop();
    void moveTo(Vec2 offset);
    void placeContent();
    void reportBounce(Vec2 beyond);
    void report(ScrollviewEventType event);

    Node* content_;
    ScrollBar* bar_ = nullptr;
    ScrollDirection direction_;
    bool bounces_ = false;
    Size wantedInnerSize_;
    /// The wanted size, at least as large as the view.
    Size inner_;
    double reservedHeight_ = 0;
    Vec2 offset_;
    Vec2 velocity_;
    Vec2 glideTarget_;
    std::optional<Drag> drag_;
    Timer coasting_;
    Timer gliding_;
    ScrollListener listener_;
};

}  // namespace qf
