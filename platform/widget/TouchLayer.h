#pragma once

#include "platform/scene/Fingers.h"
#include "platform/scene/Node.h"

namespace qf {

/// Reports every finger on it just as it comes, wherever that finger then goes. A layer without a size covers
/// the whole plane.
class TouchLayer : public Node {
public:
    using Listener = Callback<void(const Touch&)>;

    TouchLayer() = default;
    TouchLayer(const TouchLayer& other) : Node(other), swallows_(other.swallows_) {}

    [[nodiscard]] std::string_view kind() const override { return "touchlayer"; }

    void setTouchListener(Listener listener) { listener_ = std::move(listener); }
    /// The latest event of each finger that is down, the earliest finger first.
    [[nodiscard]] std::span<const Touch> touches() const { return fingers_.all(); }

    /// Off at first, so that the nodes underneath get the touches too.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    [[nodiscard]] bool swallowsTouches() const override { return swallows_; }

    [[nodiscard]] bool claimsTouch(Vec2 point) const override;
    void onTouch(const Touch& touch) override;

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void onExit() override { fingers_ = {}; }

private:
    Fingers fingers_;
    Listener listener_;
    bool swallows_ = false;
};

}  // namespace qf
