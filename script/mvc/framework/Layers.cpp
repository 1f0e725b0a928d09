/*
 * Looks layers up by tag in a scene, giving null when there is no scene or no match.
 */
#include "script/mvc/framework/Layers.h"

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
    // A layer not found under the UI layer may still be a direct child of the scene.
    return layer ? layer : scene->childByTag(toInt(tag));
}

Node* findLayer(LayerTag tag) {
    return findLayer(l_director->runningScene(), tag);
}

}  // namespace qf
