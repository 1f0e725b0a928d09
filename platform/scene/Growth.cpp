#include "platform/scene/Growth.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Node.h"

namespace qf {
namespace {

Vec2 times(Vec2 perUnit, Vec2 units) {
    return {perUnit.x * units.x, perUnit.y * units.y};
}

void follow(Node& node, Vec2 screen) {
    const Growth* growth = node.growth();
    if (growth) {
        const Vec2 moved = times(growth->positionPerScreen, screen);
        if (moved != Vec2{}) node.setPosition(node.position() + moved);
    }
    // A copy: a widget may move its children about as it takes its new size.
    std::vector<Node*> children;
    children.reserve(node.children().size());
    for (const auto& child : node.children())
        children.push_back(child.get());
    for (Node* child : children)
        follow(*child, screen);

    // Last, as the layout loader sizes it, so that a scroll view carries its content along.
    const Vec2 grown = growth ? times(growth->sizePerScreen, screen) : Vec2{};
    if (grown == Vec2{}) return;
    const Size size{std::max(node.size().width + grown.x, 0.0), std::max(node.size().height + grown.y, 0.0)};
    if (growth->resize) {
        growth->resize(node, size);
    } else {
        node.setSize(size);
    }
}

}  // namespace

void followScreen(Node& node, Vec2 screen) {
    if (screen != Vec2{}) follow(node, screen);
}

}  // namespace qf
