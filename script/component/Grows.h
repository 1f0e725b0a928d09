#pragma once

#include "platform/scene/Node.h"

namespace qf {

// Beside Node::setPositionGrowth(), for code that sizes a node by the screen's size, or moves it from where
// its layout put it, once as the screen is made: the node is told there how that follows the screen (Growth),
// so that a change of the window's shape sizes or moves it as that code would have for the new shape. Each
// takes what the code's rule gains for each unit by which the screen grows.

/// For a node that code has given a size of its own: that size's growth replaces its layout's.
inline void sizedByScreen(Node& node, Vec2 sizePerScreen) {
    Growth growth = node.growth() ? *node.growth() : Growth{};
    growth.sizePerScreen = sizePerScreen;
    node.setGrowth(growth);
}

/// For a node that code has moved from where its layout put it: what the move gains is added to the layout's.
inline void movedByScreen(Node& node, Vec2 positionPerScreen) {
    Growth growth = node.growth() ? *node.growth() : Growth{};
    growth.positionPerScreen = growth.positionPerScreen + positionPerScreen;
    node.setGrowth(growth);
}

}  // namespace qf
