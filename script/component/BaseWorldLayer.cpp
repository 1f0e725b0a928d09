/*
 * Turns pinches and wheel steps into one additive zoom change about a map point. Both gestures
 * convert their scene point to map coordinates and end in setContainerScale, which limits the
 * zoom, reports it and pulls the map back over the view.
 */
#include "script/component/BaseWorldLayer.h"

#include "script/framework/Framework.h"

namespace qf {
namespace {

constexpr double kZoomPerWheelStep = 0.2;
constexpr double kLargestWheelZoom = 1;

}  // namespace

BaseWorldLayer::BaseWorldLayer(const Rect& viewRect) : PanView(viewRect) {
    content().setName("scrollNode");
    setBounces(false);
}

std::unique_ptr<Node> BaseWorldLayer::cloneSelf() const {
    return std::unique_ptr<Node>(new BaseWorldLayer(*this));
}

bool BaseWorldLayer::locked() const {
    return l_framework->mapsHeld();
}

void BaseWorldLayer::setContainerScale(Vec2 point, double change) {
    if (locked()) return;
    const double scale = std::max(minscale, std::min(mscale() + change, maxscale));
    const double applied = scale - mscale();
    content().setScale(scale);
    // Uses the change left after the limits. Zooming from 1 to 1.5 at x = 100 shifts the map by
    // -50, and 100 * 1.5 - 50 is again 100.
    content().setPosition(content().position() - point * applied);
    report({.name = PanEvent::Name::Scaled, .change = applied});
    checkBox();
}

void BaseWorldLayer::checkBox() {
    content().setPosition(content().position() + correction());
}

void BaseWorldLayer::onPinch(Vec2 focus, double ratio) {
    // A ratio of 1.5 at zoom 2 becomes a change of 1.
    setContainerScale(content().pointFromScene(focus), mscale() * ratio - mscale());
}

bool BaseWorldLayer::onWheel(Vec2 point, double amount) {
    const double change = std::clamp(amount * kZoomPerWheelStep, -kLargestWheelZoom, kLargestWheelZoom);
    if (change != 0) setContainerScale(content().pointFromScene(point), change);
    return true;
}

}  // namespace qf
