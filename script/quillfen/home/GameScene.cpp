#include "script/quillfen/home/GameScene.h"

#include "script/base/util/AudioUtils.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/guide/Modules.h"
#include "script/quillfen/home/Modules.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

GameScene::GameScene(std::optional<KeptScreens> kept) : BaseScene(kGameLayers), kept_(std::move(kept)) {
    setName("GameScene");
    l_profile->role->scheduleGlobal();
}

void GameScene::onEnter() {
    BaseScene::onEnter();
    if (std::exchange(inited_, true)) return;
    // Laid out anew, the game goes on where it was, with the music that was playing.
    if (kept_ && !kept_->screens.empty()) {
        reopenScreens(*kept_);
        restoreScrolls(*this, std::move(kept_->scrolls));
        kept_.reset();
        return;
    }

    if (l_guideModel->guideOpen) l_command->createModule(modules::Guide);
    l_command->createModule(modules::HomeBottom);
    l_command->createModule(modules::HomeTop);
    l_command->createModule(modules::HomeMain);
    l_audioUtils->playMainBgm();
}

}  // namespace qf
