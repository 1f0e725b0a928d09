#pragma once

#include "platform/scene/Node.h"

namespace qf {

/// A node that can take touches within its rectangle. It does so however transparent it is, but not while
/// hidden.
class Widget : public Node {
public:
    /// A touch that is released outside the widget, or that a list takes over, is reported as cancelled.
    using TouchListener = Callback<void(const Touch&)>;

    Widget() = default;
    Widget(const Widget& other);

    [[nodiscard]] std::string_view kind() const override { return "widget"; }

    /// Whether it takes touches; off at first. This changes nothing of its look.
    [[nodiscard]] bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// On at first. With it off, the nodes underneath get the touch too.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    [[nodiscard]] bool swallowsTouches() const override { return swallows_; }

    /// A widget has one listener; setting another replaces it.
    void setTouchListener(TouchListener listener) { listener_ = std::move(listener); }

    [[nodiscard]] bool claimsTouch(Vec2 point) const override;
    void onTouch(const Touch& touch) override;

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;

    /// True while a finger that began on the widget is still over it.
    [[nodiscard]] bool pressed() const { return pressed_; }

    /// The widget's own reaction, just before its listener hears the same touch.
    virtual void react(const Touch& /*touch*/) {}

private:
    TouchListener listener_;
    bool touchable_ = false;
    bool swallows_ = true;
    bool pressed_ = false;
};

}  // namespace qf
