/*
 * Finds the node that a step points at and moves the list or map around it until it shows.
 * Measuring is done in the container's own coordinates, so that positions can be compared with its
 * size directly.
 */
#include "script/quillfen/guide/logic/GuideTarget.h"

#include "platform/widget/ScrollView.h"
#include "script/base/util/StringUtil.h"
#include "script/component/BaseWorldLayer.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"

namespace qf {
namespace {

/// How far inside a map's side a target is brought.
constexpr double kSideMargin = 100;

Rect boundsIn(const Node& container, const Node& target) {
    return container.toScene().inverted().apply(target.sceneBoundsWithChildren());
}

bool scrollList(ScrollView& list, const Node& target) {
    const Vec2 content = list.innerPosition();
    const Rect box = boundsIn(list, target);
    const double height = list.size().height;
    // The target shows in full, so nothing moves and the caller can measure it at once.
    if (box.y >= 0 && box.top() <= height) return false;

    // In a list 400 high, a box that starts at -60 is moved up by 60, and one whose top is at 450
    // is moved down by 50.
    const double shift = box.y < 0 ? -box.y : height - box.top();
    // The limits keep the content's ends from coming inside the list: content 1000 high in a list
    // of 400 stays between -600 and 0.
    list.setInnerPosition({content.x, std::clamp(content.y + shift, height - list.innerSize().height, 0.0)});
    return true;
}

void panMap(BaseWorldLayer& map, const Node& target) {
    const Rect box = boundsIn(map, target);
    const auto [width, height] = map.size();
    Vec2 shift;
    if (box.x < 0) {
        shift.x = kSideMargin - box.x;
    } else if (box.right() > width) {
        // On a map 800 wide, a target whose right edge is at 950 moves by -250, which puts that
        // edge at 700.
        shift.x = width - kSideMargin - box.right();
    }
    // To the middle, since the home bars lie over a map's top and bottom.
    if (box.y < 0 || box.top() > height) shift.y = height / 2 - box.center().y;
    if (shift == Vec2{}) return;

    map.stopScrolling();
    map.innerContainer().setPosition(map.innerContainer().position() + shift);
    map.checkBox();
}

}  // namespace

Node* findGuideTarget(const GuideStep& step) {
    const BaseControl* screen = l_command->getModuleByName(step.moduleName);
    Node* node = screen ? &screen->node() : nullptr;
    // Each name is looked for from the node found before it. Once one is missing, the result stays
    // null.
    for (const std::string& name : StringUtil::split(step.path, '>')) {
        if (node) node = node->find(name);
    }
    return node;
}

bool bringIntoView(const Node& target) {
    for (Node* around = target.parent(); around; around = around->parent()) {
        // The nearest container decides, so for a list within a map the map is left alone.
        if (auto* list = dynamic_cast<ScrollView*>(around)) return scrollList(*list, target);
        if (auto* map = dynamic_cast<BaseWorldLayer*>(around)) {
            panMap(*map, target);
            return true;
        }
    }
    return false;
}

}  // namespace qf
