#include "script/game/LayOutAgain.h"

#include "platform/scene/Director.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/home/GameScene.h"
#include "script/quillfen/login/LoginScene.h"
#include "script/quillfen/login/model/LoginFlow.h"

namespace qf {

void layOutAgain() {
    Scene* running = l_director->runningScene();
    if (dynamic_cast<GameScene*>(running)) {
        KeptScreens kept = keepScreens();
        l_command->destoryModuleAll();
        l_director->replaceScene(std::make_unique<GameScene>(std::move(kept)));
    } else if (dynamic_cast<LoginScene*>(running)) {
        l_command->destoryModuleAll();
        showLoginScene();
    }
}

}  // namespace qf
