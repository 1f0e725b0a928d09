/*
 * Finds layers by tag and measures what a toast should keep off. The lookups start from the
 * director's running scene, unless the caller passes a scene, and give null or nothing when it is
 * missing.
 */
#include "script/framework/Layers.h"

#include "platform/scene/Director.h"
#include "script/base/util/Number.h"

namespace qf {

Node* uiLayer() {
    const Scene* scene = l_director->runningScene();
    return scene ? scene->childByTag(kUiLayerTag) : nullptr;
}

Node* findLayer(const Node* scene, LayerTag tag) {
    if (!scene) return nullptr;
    const Node* layers = scene->childByTag(kUiLayerTag);
    Node* layer = layers ? layers->childByTag(toInt(tag)) : nullptr;
    return layer ? layer : scene->childByTag(toInt(tag));
}

Node* findLayer(LayerTag tag) {
    return findLayer(l_director->runningScene(), tag);
}

namespace {

// Depth first, in child order. A hidden child is skipped with its whole subtree, so a visible node
// inside a hidden screen is not found.
Node* shownTagged(const Node& node, int tag) {
    for (const auto& child : node.children()) {
        if (!child->visible()) continue;
        if (child->tag() == tag) return child.get();
        if (Node* found = shownTagged(*child, tag)) return found;
    }
    return nullptr;
}

Node* shownTitle(const Node& node) {
    return shownTagged(node, kTitleTag);
}

}  // namespace

std::optional<Rect> topPopupTitle() {
    // Frontmost layer first, matching the end of `kGameLayers`.
    for (const LayerTag tag : {LayerTag::questionTag, LayerTag::windowTopTag, LayerTag::windowTag}) {
        const Node* layer = findLayer(tag);
        if (!layer || !layer->shown()) continue;
        const auto screens = layer->children();
        // Backwards, so the screen added last is asked first. One without a shown title does not
        // end the search: the screen below it, or the next layer, is tried.
        for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
            if (!(*screen)->visible()) continue;
            if (const Node* title = shownTitle(**screen)) return title->sceneBounds();
        }
    }
    return std::nullopt;
}

std::optional<Rect> toastKeepOff() {
    const Scene* scene = l_director->runningScene();
    const Node* kept = scene ? shownTagged(*scene, kToastKeepOffTag) : nullptr;
    if (!kept) return std::nullopt;
    return kept->sceneBoundsWithChildren();
}

}  // namespace qf
