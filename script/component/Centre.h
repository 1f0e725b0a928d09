#pragma once

#include "platform/scene/Node.h"

namespace qf {

/// Moves the node so that the middle of its box lies at `point` of its parent, wherever its anchor is.
inline void centreAt(Node& node, Vec2 point) {
    const Size size = node.size();
    node.setPosition(point +
                     Vec2{(node.anchor().x - 0.5) * size.width, (node.anchor().y - 0.5) * size.height});
}

}  // namespace qf
