#pragma once

#include <optional>

#include "platform/scene/Fingers.h"
#include "platform/scene/Node.h"

namespace qf {

struct PanEvent {
    enum class Name {
        Began,
        Moved,
        Ended,      ///< The finger let go after a drag; the content may glide on.
        Clicked,    ///< The finger let go without a drag.
        ScrollEnd,  ///< The content had to be pulled back into the view, and has arrived.
        Scaled,
    };

    Name name;
    /// The finger, in scene coordinates.
    Vec2 point;
    /// What Scaled added to the scale.
    double change = 0;
};

/// A window onto a surface of any extent, which one finger pans freely and two fingers pinch. Widgets lying
/// on the surface take taps, and lose the touch when it turns into a drag or a pinch.
class PanView : public Node {
public:
    /// `viewRect` is in the parent's space.
    explicit PanView(const Rect& viewRect);

    [[nodiscard]] std::string_view kind() const override { return "pan"; }
    [[nodiscard]] Rect viewRect() const { return Rect::of(size(), position()); }

    /// The surface. Its position is the pan; the view's other children stay in place.
    [[nodiscard]] Node& content() const { return *content_; }

    /// On at first. With it off, a drag stops at the edge of the content.
    void setBounces(bool bounces) { bounces_ = bounces; }
    void onScroll(Callback<void(const PanEvent&)> listener) { listener_ = std::move(listener); }

    /// What must keep covering the view, in scene coordinates: by default, all that is on the surface.
    [[nodiscard]] virtual Rect getScrollNodeRect() const { return content_->sceneBoundsWithChildren(); }
    /// How far the content must move to cover the view. Content that is too small goes to the top left.
    [[nodiscard]] Vec2 correction() const;
    /// Ends a glide or a pull back where it is.
    void stopScrolling() { motion_.cancel(); }

    [[nodiscard]] bool claimsTouch(Vec2 point) const override;
    [[nodiscard]] bool catchesDrags() const override { return true; }
    bool onDrag(const Touch& touch) override;

protected:
    PanView(const PanView& other) : Node(other), bounces_(other.bounces_), lastSize_(other.lastSize_) {}
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void cloneChildrenOf(const Node& original) override;
    void onExit() override;
    /// The point of the surface in the middle of the view stays there as the view grows or shrinks, and the
    /// surface still covers the view.
    void onSizeChanged() override;

    /// Whether the content glides on after a brisk drag.
    [[nodiscard]] virtual bool twiningScroll() const { return true; }
    /// A locked view ignores the player.
    [[nodiscard]] virtual bool locked() const { return false; }
    /// The distance between two fingers grew by `ratio`; `focus` is midway, in scene coordinates.
    virtual void onPinch(Vec2 /*focus*/, double /*ratio*/) {}

    void report(const PanEvent& event) const { listener_(event); }

private:
    /// After a pinch, the finger that is left does nothing more.
    enum class Gesture { None, Pressed, Dragging, Pinching, Spent };

    void press(Vec2 point);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    void pinch(const Touch& touch);
    void glide();
    void pullBack();

    Node* content_ = nullptr;
    bool bounces_ = true;
    Fingers fingers_;
    Gesture gesture_ = Gesture::None;
    Vec2 lastStep_;
    double pinchDistance_ = 0;
    Timer motion_;
    Callback<void(const PanEvent&)> listener_;
    /// Until the view has its first size, there is nothing to keep in the middle.
    std::optional<Size> lastSize_;
};

}  // namespace qf
