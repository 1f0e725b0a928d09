// The screen's size, and what can be learnt about the screen.

#include <nlohmann/json.hpp>

#include "platform/render/Fill.h"
#include "platform/widget/TextHolder.h"
#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

// Recurses through the visible children only, so a hidden node drops out with all beneath it; the
// node first passed in is described even if hidden.
Results describe(const Node& node) {
    const Rect box = node.sceneBounds();
    // Position and size are rounded separately, halves away from zero: x 10.5 with width 20.5
    // gives 11 and 21, a right edge of 32 where the true one is 31.
    Results entry{
        {"name", node.name()},
        {"kind", node.kind()},
        {"box", {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}}};
    if (const auto* holder = dynamic_cast<const TextHolder*>(&node)) entry["text"] = holder->text();
    // Only the centre point is tried, and the key is left out rather than set to false.
    if (node.claimsTouch(node.ownBounds().center())) entry["touchable"] = true;
    for (const auto& child : node.children()) {
        // The first push creates the array, so a node with no visible child has no "children" key.
        if (child->visible()) entry["children"].push_back(describe(*child));
    }
    return entry;
}

// Waits for a running scene before dereferencing it, and lays it out so that the bounds read next
// are current.
const Node& sceneOf(Player& player) {
    player.await([]() -> Problem { return l_director->runningScene() ? Problem{} : "no scene runs"; });
    l_director->layOutNow();
    return *l_director->runningScene();
}

void size(Player& player, Arguments& arguments, Results&) {
    player.configure().size = parseSize(arguments.word());
}

void resize(Player& player, Arguments& arguments, Results&) {
    player.resize(parseSize(arguments.word()));
}

void tree(Player& player, Arguments& arguments, Results& results) {
    results["tree"] = describe(arguments.empty() ? sceneOf(player) : player.reach(arguments.word()));
}

void shot(Player& player, Arguments& arguments, Results& results) {
    results["file"] = player.shoot(arguments.text()).string();
}

void stats(Player& player, Arguments&, Results& results) {
    const Node& scene = sceneOf(player);
    const DrawList& frame = player.stage().engine().render();
    results["drawCalls"] = frame.batches().size();
    // As a frame drawn whole fills them, at a pixel a design unit.
    const Size screen = l_director->screenSize();
    // The casts drop any fraction of a unit.
    const FrameCost cost = fillOf(frame, {static_cast<int>(screen.width), static_cast<int>(screen.height)});
    results["pixelsFilled"] = std::lround(cost.pixelsFilled);
    results["pixelsBlended"] = std::lround(cost.pixelsBlended);
    // 3,000,000 pixels filled over 1,500,000 cleared gives 2.
    results["screensFilled"] = cost.pixelsFilled / cost.pixelsCleared;
    results["nodes"] = countNodes(scene);
    results["missing"] = l_missing->entries();
}

}  // namespace

Commands reportCommands() {
    return {{"size", size}, {"resize", resize}, {"tree", tree}, {"shot", shot}, {"stats", stats}};
}

}  // namespace qf::drive
