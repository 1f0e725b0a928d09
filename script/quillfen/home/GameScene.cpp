/*
 * Starts the role store's global schedule when the scene is built, and on the first entry opens
 * the tutorial, if it is on, then the home screen's modules and the music.
 */
#include "script/quillfen/home/GameScene.h"

#include "script/base/util/AudioUtils.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/guide/Modules.h"
#include "script/quillfen/home/Modules.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

GameScene::GameScene() : BaseScene(kGameLayers) {
    setName("GameScene");
    l_profile->role->scheduleGlobal();
}

void GameScene::onEnter() {
    BaseScene::onEnter();
    // The flag is set as it is tested, so a later entry creates nothing twice.
    if (std::exchange(inited_, true)) return;
    if (l_guideModel->guideOpen) l_command->createModule(modules::Guide);
    l_command->createModule(modules::HomeBottom);
    l_command->createModule(modules::HomeTop);
    l_command->createModule(modules::HomeMain);
    l_audioUtils->playMainBgm();
}

}  // namespace qf
