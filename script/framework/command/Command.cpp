/*
 * Turns names into registered modules and routes their opening: dialogs marked `stillAsked` go
 * through the question queue, other screens straight to the engine. While it lives, it normally
 * serves as the framework's screen manager, through which the panel stack closes screens.
 */
#include "script/framework/command/Command.h"

#include "platform/core/Log.h"
#include "platform/core/MissingContent.h"
#include "platform/widget/LayoutLoader.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/Layers.h"
#include "script/framework/control/BaseControl.h"

namespace qf {

Command::Command(std::span<const ModuleInfo> modules)
    : registry_(modules), replaced_(l_framework ? l_framework->screens() : nullptr) {
    if (l_framework) l_framework->setScreens(this);
}

Command::~Command() {
    // Gives the place back only if this object still holds it, so a manager set later is not
    // overwritten.
    if (l_framework && l_framework->screens() == this) l_framework->setScreens(replaced_);
}

void Command::open(std::string_view name, const std::any& moduleArgu, std::optional<LayerTag> layer) {
    const ModuleInfo* module = registry_.find(name);
    if (!module) return log::info("moduleInfo {}", name);
    if (!module->isScreen) return log::error("{} is a part of another screen, and cannot be opened", name);
    log::debug("opening {}", name);
    if (module->layerTag == LayerTag::uiTag) l_audioUtils->playEffect(sounds::kDoorOpen);
    // The last argument is true for createQuestion() alone, and puts the dialog ahead of ordinary
    // questions.
    if (module->stillAsked) return questions_.ask(*module, moduleArgu, layer == LayerTag::questionTag);
    engine_.createModule(*module, moduleArgu, layer);
}

void Command::destoryModule(std::string_view name) {
    const ModuleInfo* module = registry_.find(name);
    if (!module) return;
    if (module->layerTag == LayerTag::uiTag) l_audioUtils->playEffect(sounds::kDoorClose);
    if (module->stillAsked) questions_.closed(*module);
    engine_.destoryModule(*module);
}

BaseLogic* Command::baseLogicOf(std::string_view name) const {
    const BaseControl* control = getModuleByName(name);
    return control ? &control->baseLogic() : nullptr;
}

std::unique_ptr<Node> Command::createView(std::string_view name) const {
    if (const ModuleInfo* module = registry_.find(name)) return l_layouts->instantiate(module->viewPath);
    l_missing->report("module", name);
    // An unknown name yields an empty node rather than null, so callers can build on the result.
    return std::make_unique<Node>();
}

void Command::setCurrentScene(Node& scene) {
    // Set before the questions hear of the scene, so one that opens in response finds its layer
    // there.
    currentScene_ = &scene;
    questions_.sceneEntered();
}

void Command::addViewToLayer(std::unique_ptr<Node> node, LayerTag layerTag) const {
    // findLayer() accepts a null scene. Without a layer, the node is destroyed as this function
    // returns.
    if (Node* layer = findLayer(currentScene_.get(), layerTag)) {
        layer->addChild(std::move(node));
    } else {
        log::error("addViewToLayer(), targetLayer is nil, layerTag={}", toInt(layerTag));
    }
}

}  // namespace qf
