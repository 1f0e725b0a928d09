/*
 * Records each touch in the finger list before calling the listener, so touches() already reflects
 * the event being reported.
 */
#include "platform/widget/TouchLayer.h"

namespace qf {

std::unique_ptr<Node> TouchLayer::cloneSelf() const {
    return std::make_unique<TouchLayer>(*this);
}

bool TouchLayer::claimsTouch(Vec2 point) const {
    return ownBounds().empty() || ownBounds().contains(point);
}

void TouchLayer::onTouch(const Touch& touch) {
    fingers_.follow(touch);
    listener_(touch);
}

}  // namespace qf
