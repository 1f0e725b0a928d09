// The road from the logo into the game, and starting the program anew.

#include "script/framework/command/Command.h"
#include "script/network/MessageService.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/Modules.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/packs/Modules.h"
#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

/// Long enough for the requests that an answer causes to go out.
constexpr double kQuietSeconds = 2 * MessageService::kBatchDelay;

void awaitShown(Player& player, std::string_view path) {
    player.await([path] { return findShown(path).empty() ? whyNotShown(path) : Problem{}; }, kStartUpSeconds);
}

void createRole(Player& player) {
    // It suggests the names once it has popped in.
    player.wait(kQuietSeconds);
    player.tap("ChuangJianJueSe/Button_Confirm");
}

/// Until the client has heard and handled all that the server has to say after a login.
void awaitQuiet(Player& player) {
    double quiet = 0;
    const auto check = [&quiet]() -> Problem {
        const bool busy = l_loadingView->shown() || l_messageService->hasUnreadMessages();
        quiet = busy ? 0 : quiet + Engine::kFrameSeconds;
        return quiet < kQuietSeconds ? "the client is still busy" : Problem{};
    };
    player.await(check, kStartUpSeconds);
}

void start(Player& player, Arguments& arguments, Results&) {
    const std::string_view state = arguments.word();
    if (state != "new" && state != "taught" && state != "veteran") {
        fail("'{}' is not new, taught or veteran", state);
    }
    player.configure().skipTutorial = state == "taught";
    player.configure().veteran = state == "veteran";
    enterGame(player);
}

void restart(Player& player, Arguments&, Results&) {
    player.restart();
}

}  // namespace

void enterGame(Player& player) {
    awaitShown(player, "Loginplayer");
    player.wait(kQuietSeconds);
    if (l_command->getModuleByName(modules::Notice)) player.tap("Notice/Button_2");
    player.tap(findShown("button_kuaisu").empty() ? "button_denglu" : "button_kuaisu");

    player.reach("Login/loginButton");
    player.wait(kQuietSeconds);
    player.tap("Login/loginButton");
    awaitQuiet(player);
    if (l_command->getModuleByName(modules::ChuangJianJueSe)) createRole(player);

    awaitShown(player, "GameScene");
    awaitQuiet(player);
    // A gift of the seven days that waits opens its screen over the city, once a login; a player closes it.
    if (l_command->getModuleByName(modules::Packs_Seven)) {
        player.tap("Packs_Seven/Button_Close");
        awaitQuiet(player);
    }
}

void logInAfresh(Player& player) {
    logOut();
    do {
        player.frame();
    } while (l_messageService->hasUnreadMessages());
    enterGame(player);
}

bool inGame() {
    const Scene* scene = l_director->runningScene();
    return scene && scene->name() == "GameScene";
}

Commands loginCommands() {
    return {{"start", start}, {"restart", restart}};
}

}  // namespace qf::drive
