/*
 * Rebuilds the running game or login scene from scratch, and does nothing while another scene, or
 * none, is running.
 */
#include "script/quillfen/scene/LayOutAgain.h"

#include "platform/scene/Director.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/scene/GameScene.h"
#include "script/quillfen/scene/LoginScene.h"

namespace qf {

void layOutAgain() {
    Scene* running = l_director->runningScene();
    if (dynamic_cast<GameScene*>(running)) {
        // Must come before the modules are destroyed; the new scene is built from what it returns.
        KeptScreens kept = keepScreens();
        l_command->destoryModuleAll();
        l_director->replaceScene(std::make_unique<GameScene>(std::move(kept)));
    } else if (dynamic_cast<LoginScene*>(running)) {
        l_command->destoryModuleAll();
        showLoginScene();
    }
}

}  // namespace qf
