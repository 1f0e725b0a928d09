/*
 * Builds the game's services, ties them together through hooks and starts the game. The services
 * are members of one struct, so they are constructed from top to bottom, destroyed in reverse, and
 * reached through global pointers. The constructor wires the hooks once all of them exist; start
 * then sets the resize hook, plays the login music and hands the SDK the step that shows the login
 * scene.
 */
#include "script/game/GameClient.h"

#include "platform/core/Published.h"
#include "platform/device/Device.h"
#include "platform/net/Socket.h"
#include "platform/scene/Director.h"
#include "platform/storage/Files.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/sdk/SdkManager.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/game/LayOutAgain.h"
#include "script/game/StoreHooks.h"
#include "script/network/MessageService.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/recharge/model/Purchases.h"
#include "script/settings/PackageDefine.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Tools.h"

namespace qf {

/// Each service may use those above it from its constructor on, and until its destructor ends.
struct GameClient::Services {
    Published<Framework> framework{l_framework};
    /// The screens' framework is the bus that the floors below them reach.
    Alias<EventBus> bus{l_bus, *framework};
    Published<Command> command{l_command, ModuleConfigAuto()};
    Published<GlobalConfig> global{l_global};
    Published<Lang> lang{l_lang};
    Published<AudioUtils> audioUtils{l_audioUtils};
    Published<GuideModel> guideModel{l_guideModel};
    Published<QvTipsLabel> tips{l_QvTipsLabel};
    Published<LoadingView> loadingView{l_loadingView};
    // Dereferences framework and loadingView, so it has to stay below both. The sockets, device
    // and scheduler are not members here: they must exist before a GameClient is made.
    Published<MessageService> messageService{l_messageService, *l_sockets, *l_device,
                                             *l_scheduler,     *framework, *loadingView};
    Published<MsgSendAndRevFunc> msgSender{l_msgSender, *messageService, *framework};
    // Both lambdas read their global at each call. Lang stands above, so texts can be looked up
    // from this constructor on.
    Published<Cfg2Profile> cfg2profile{l_cfg2profile,
                                       [](const std::string& path) { return l_files->read(path); },
                                       [](std::string_view key) { return l_lang->find(key); }};
    Published<Profile> profile{l_profile};
    Published<Tools> tools{l_tools};
    Published<SdkManager> sdk{l_sdk};
    Published<LoginModel> loginModel{l_loginModel};
    Published<Purchases> purchases{l_purchases};
    Published<BattleService> battle{l_battle};
};

GameClient::GameClient() : services_(std::make_unique<Services>()) {
    lendScreensToSdk();
    installLoginHooks(*this);
    installStoreHooks(*this);
    letGuideFollowScreens(*l_framework, *l_guideModel);
    l_command->setBackKeyHook({this, &GameClient::offerToLeave});
    // The owner is the battle service, not the client: as the later member it is destroyed before
    // LoginModel, which holds the hook.
    l_loginModel->playIntroBattle = {l_battle, [](const std::string& file) { l_battle->playBattle(file); }};
}

GameClient::~GameClient() {
    // services_ is destroyed only after this body. A screen's logic reaches the services through
    // the globals, as BaseLogic::close does with l_framework, so the scenes have to go first.
    l_director->dropScenes();
}

void GameClient::lendScreensToSdk() {
    SdkHooks& hooks = l_sdk->hooks();
    hooks.setBusy = {this,
                     [](bool busy) { busy ? l_loadingView->addLoading() : l_loadingView->removeLoading(); }};
    hooks.showToast = {this, [](const std::string& text) { l_QvTipsLabel->alert(text, SHOWTYPE::UP); }};
    hooks.confirm = {this, [this](const std::string& question, const Callback<void()>& onYes) {
                         confirm(this, question, onYes);
                     }};
}

// Hooked to the Back key. For two channels the SDK handles leaving; elsewhere on Android the game
// asks, and exits only when confirmed is true: a refusal leaves it running.
void GameClient::offerToLeave() {
    if (l_device->platform() != Platform::Android) return;

    if (l_packageDefine->g_channelid == Channel::kOppo) {
        l_sdk->callStaticMethod("oppoExitGame");
    } else if (l_packageDefine->g_channelid == Channel::kUc) {
        l_sdk->callStaticMethod("ucSdkExit");
    } else {
        const auto onAnswer = [](bool confirmed) {
            if (confirmed) l_device->exit();
        };
        // Pressed again while the question is up, Back asks nothing more.
        l_command->createQuestion(modules::AlertPanel, {.msg = l_lang->getClientText("LEAVE_GAME_ALERT"),
                                                        .callback = {this, onAnswer},
                                                        .kind = "leave"});
    }
}

void GameClient::start() {
    l_director->setResizeHook({this, layOutAgain});
    l_audioUtils->playBgm(music::kLogin);
    // Passed on, not called here: the login scene waits for the SDK to call back, and the resize
    // hook is set by then.
    l_sdk->initSDK({this, showLoginScene});
}

}  // namespace qf
