/*
 * Builds a scene with two child nodes, the second holding one tagged child for each requested
 * layer, and hands entry, exit and the back key on to the global command object.
 */
#include "script/framework/BaseScene.h"

#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"

namespace qf {

BaseScene::BaseScene(std::span<const LayerTag> layers) : bglayer(add()), uiLayer(add()) {
    setName("BaseScene");
    uiLayer.setTag(kUiLayerTag);
    uiLayer.setSize(size());
    uiLayer.setGrowth(Growth::wholeScreen());
    for (const LayerTag tag : layers) {
        uiLayer.add().setTag(toInt(tag));
    }
}

void BaseScene::onEnter() {
    l_command->setCurrentScene(*this);
}

void BaseScene::onExit() {
    l_command->destoryModuleAll();
}

void BaseScene::onBackKey() {
    l_command->backKey();
}

}  // namespace qf
