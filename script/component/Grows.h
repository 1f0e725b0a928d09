#pragma once

#include "platform/scene/Node.h"

namespace qf {

// Code that places or sizes a node by the screen's size, once as the screen is made, tells the node there how
// that place or size follows the screen (Growth), so that a change of the window's shape moves and sizes it
// as that code would have for the new shape. Each takes what the code's rule gains for each unit by which the
// screen grows.

/// For a node that code has put at a place of its own: that place's growth replaces its layout's.
inline void placedByScreen(Node& node, Vec2 positionPerScreen) {
    Growth growth = node.growth() ? *node.growth() : Growth{};
    growth.positionPerScreen = positionPerScreen;
    node.setGrowth(growth);
}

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

/// Placed at a fixed distance from the top of the screen.
inline void placedFromTop(Node& node) {
    placedByScreen(node, {0, 1});
}

}  // namespace qf
