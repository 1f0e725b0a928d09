/*
 * Sets up the background and interface layers of a scene, makes the scene current when it is
 * entered, destroys the modules when it is left, and answers the back key.
 */
#include "script/quillfen/scene/BaseScene.h"

#include "platform/device/Device.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/common/Modules.h"
#include "script/sdk/SdkManager.h"

namespace qf {

BaseScene::BaseScene(std::span<const LayerTag> layers) : bglayer(add()), uiLayer(add()) {
    setName("BaseScene");
    uiLayer.setTag(kUiLayerTag);
    uiLayer.setSize(size());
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
    if (l_device->platform() != Platform::Android) return;

    // These two channels leave through a call of their SDK, without the game's own question. On
    // the others the app exits only after a yes.
    if (l_packageDefine->g_channelid == Channel::kOppo) {
        l_sdk->callStaticMethod("oppoExitGame");
    } else if (l_packageDefine->g_channelid == Channel::kUc) {
        l_sdk->callStaticMethod("ucSdkExit");
    } else {
        // Captures nothing, so the answer itself needs no state of the scene.
        const auto onAnswer = [](bool confirmed) {
            if (confirmed) l_device->exit();
        };
        l_command->createQuestion(modules::AlertPanel,
                                  {.msg = "是否要退出游戏？", .callback = {this, onAnswer}});
    }
}

}  // namespace qf
