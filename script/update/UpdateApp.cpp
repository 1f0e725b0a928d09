/*
 * Leads from the logo to the game, each step starting from the callback of the one before. Once
 * the update scene is up, the area list is fetched, and only then can the versions be compared.
 * Both the case with nothing to update and a finished update end in runRootScene, which starts the
 * game. Without a reachable host, or when a new app is needed, the sequence stops at an alert
 * instead.
 */
#include "script/update/UpdateApp.h"

#include <fmt/format.h>

#include "platform/device/Device.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "platform/widget/Panel.h"
#include "script/base/language/Lang.h"
#include "script/settings/PackageDefine.h"
#include "script/update/UpdateScene.h"

namespace qf {
namespace {

constexpr double kLogoSeconds = 3;
constexpr Color kBlack = Color::rgb(0x000000);

std::unique_ptr<Scene> makeLogoScene() {
    auto scene = std::make_unique<Scene>();
    scene->setName("LogoScene");
    auto& logo = scene->add<Panel>(scene->size(), kBlack).add<Image>("image/map/LOGO2.png");
    logo.setPosition(scene->size().center());
    // Fits the logo to the screen's width: a picture 500 wide on a scene 1000 wide gets scale 2.
    logo.setScale(divideOrZero(scene->size().width, logo.size().width));
    return scene;
}

/// The texts whose keys are `keyStem` and 1, 2 and 3. The game's own table is not loaded yet.
Alert alertOf(std::string_view keyStem) {
    const Lang lang;
    const auto text = [&](int number) { return lang.getClientText(fmt::format("{}_{}", keyStem, number)); };
    return {.title = text(1), .message = text(2), .buttons = {text(3)}};
}

/// Servers on this machine, such as the sandbox, need no network.
bool canReachHosts() {
    return l_device->isOnline() || std::ranges::any_of(l_packageDefine->HOSTS, isLoopbackUrl);
}

void leaveForDownloadPage() {
    l_device->openUrl(l_packageDefine->appDownloadURL);
    l_device->exit();
}

}  // namespace

void UpdateApp::run() {
    l_director->replaceScene(makeLogoScene());
    l_scheduler->after(kLogoSeconds, {this, &UpdateApp::enterUpdateScene});
}

void UpdateApp::enterUpdateScene() {
    auto scene = std::make_unique<UpdateScene>(Callback<void()>{this, &UpdateApp::runRootScene});
    // Taken before the move, which leaves `scene` empty; the director owns the scene from then on.
    scene_ = scene.get();
    l_director->replaceScene(std::move(scene));
    if (canReachHosts()) {
        areaList_.start({this, &UpdateApp::checkUpdate});
    } else {
        l_device->showAlert(alertOf("UpdateApp_SHOWALERT_ERROR_INFO"), {this, [] { l_device->exit(); }});
    }
}

void UpdateApp::checkUpdate() {
    switch (findUpdateNeed()) {
        case UpdateNeed::None: runRootScene(); break;
        // Both updates read RESOURCE, and findUpdateNeed asks for them only when it is set.
        case UpdateNeed::MainPack: updater_.update(scene_->updateHandler()); break;
        case UpdateNeed::SecondPack: updater_.updateSecond(scene_->updateHandler()); break;
        case UpdateNeed::NewApp:
            l_device->showAlert(alertOf("UpdateApp_SHOWALERT_UPDATE_INFO"), {this, leaveForDownloadPage});
            break;
    }
}

void UpdateApp::runRootScene() {
    // Emptying `runGame_` makes a second call do nothing. After an update, this already runs
    // inside the scene's delayed call, so the game starts one more short delay later.
    if (runGame_) scene_->performWithDelay(std::exchange(runGame_, {}));
}

}  // namespace qf
