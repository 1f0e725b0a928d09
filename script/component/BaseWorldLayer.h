#pragma once

#include "platform/widget/PanView.h"

namespace qf {

/// A map that the player pans with one finger and zooms with two or with the wheel: the base of the city and
/// of the galaxy map. It stands still while the tutorial shows a step.
class BaseWorldLayer : public PanView {
public:
    explicit BaseWorldLayer(const Rect& viewRect);

    /// The parent of all that is on the map, named "scrollNode". Its own space is the map's coordinates.
    [[nodiscard]] Node& innerContainer() const { return content(); }
    /// The zoom, which is the container's scale.
    [[nodiscard]] double mscale() const { return content().scale().x; }

    /// Adds `change` to the zoom, within its limits, so that `point` of the map stays where it is on screen.
    void setContainerScale(Vec2 point, double change);
    /// Moves the map at once so that it covers the view.
    void checkBox();

    bool onWheel(Vec2 point, double amount) override;

    double minscale = 0.5;
    double maxscale = 5;

protected:
    BaseWorldLayer(const BaseWorldLayer& other) = default;
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    [[nodiscard]] bool locked() const override;
    void onPinch(Vec2 focus, double ratio) override;
};

}  // namespace qf
