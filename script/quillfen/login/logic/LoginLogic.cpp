/*
 * Takes the player from a known account to the game. updateView settles the account and the
 * server, and the login button copies the account into the login store and opens the connection.
 * The login result then leads to role creation, to a request for the role or to a refusal. A
 * created role joins the same path by asking for the role too, and the role or guide answer closes
 * the screen and moves on.
 */
#include "script/quillfen/login/logic/LoginLogic.h"

#include <algorithm>

#include "platform/device/NativeBridge.h"
#include "platform/scene/Director.h"
#include "platform/storage/Preferences.h"
#include "script/base/GlobalConfig.h"
#include "script/base/sdk/ProviderIOS.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MessageService.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/home/GameScene.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/RememberedServer.h"
#include "script/quillfen/login/model/SavedAccounts.h"
#include "script/settings/PackageDefine.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Login.h"

namespace qf {
namespace {

constexpr int kRoleCreated = 1;
constexpr const char* kIntroReport = "fight_intro.txt";

void rememberAccount(const LoginArgs& account) {
    const AccountInfo parts{account.info};
    // Without a login name there is nothing to save, and the accounts saved earlier stay as they
    // are.
    if (parts.loginName.empty()) return;
    l_preferences->setString("gcUserId", parts.loginName);
    if (l_device->platform() == Platform::Ios) {
        l_bridge->callIos({.className = kIosBridgeClass,
                           .method = "tdRegister",
                           .arguments = {{"userID", parts.loginName}}});
    }
    saveUser({.name = parts.displayName, .info = account.info, .loginType = account.logintype});
}

std::vector<int> finishedGuideGroups(std::string_view guideInfo) {
    std::vector<int> groups;
    for (const std::string& part : StringUtil::split(guideInfo, ',')) {
        // Parts that are not whole numbers are skipped, and the rest end up in ascending order:
        // "3,x,1" gives 1, 3. A number that occurs twice is kept twice.
        if (const auto group = toWholeNumber(part)) groups.push_back(*group);
    }
    std::ranges::sort(groups);
    return groups;
}

void showGameScene() {
    // Set when a login leads to role creation, and cleared here so that a later login with an
    // existing role does not bring up the intro.
    l_loginModel->IS_SHOW_INTRO = false;
    l_director->replaceScene(std::make_unique<GameScene>());
}

}  // namespace

void LoginLogic::requestMsg() {
    l_loginModel->servers.requestAreaList();
}

void LoginLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Change_Current_Server, &LoginLogic::chooseServer);
    l_framework->addSlot2Signal(this, g_signal_ServerListButton_Enabled, &LoginLogic::lookUpDefaultServer);
    l_framework->addSlot2Signal(this, g_signal_Receive_Login_Back, &LoginLogic::onLoginResult);
    l_framework->addSlot2Signal(this, g_signal_Role_Create_Result, &LoginLogic::onRoleCreated);
    // The start-up burst asks too.
    hear(CG_ROLEINFO_REV, &LoginLogic::onRoleInfo);
    hear(CG_GET_GUIDES, &LoginLogic::onGuides);
}

void LoginLogic::updateView(const std::optional<LoginArgs>& given) {
    if (given) {
        l_loginModel->account = given;
        // This screen is not yet among the open ones.
        l_command->destoryModuleAll();
    }
    // Stands outside the branch above, so that opening the screen without an argument uses the
    // account kept in the login model.
    if (l_loginModel->account) rememberAccount(*l_loginModel->account);

    // A remembered server needs no saving again, hence useServer and not chooseServer.
    if (const ServerChoice server = rememberedServer(); !server.serverName.empty()) return useServer(server);
    // Locked until a server is found. lookUpDefaultServer also reads this state as the sign that
    // one is still wanted, so the lock has to come before the call.
    view->loginButton->setTouchable(false);
    lookUpDefaultServer();
}

void LoginLogic::onServerListButtonClick() {
    l_command->createModule(modules::Server_select);
}

void LoginLogic::onLoginButtonClick() {
    // The profile is cleared before the login fields are written; the other way round, the new
    // values could be lost.
    l_profile->clear();

    // With no account, the store gets empty names and the login type "0".
    const LoginArgs account = l_loginModel->account.value_or(LoginArgs{});
    const AccountInfo parts{account.info};
    Profile_Login& store = *l_profile->login;
    store.pUserName = parts.loginName;
    store.pPassword = parts.secret;
    store.pLoginType = std::to_string(account.logintype);

    // The address comes from l_global, which useServer fills, so a server must have been taken by
    // now.
    l_messageService->init(l_global->server.serverIp, l_global->server.port);
}

void LoginLogic::useServer(const ServerChoice& server) {
    view->label_sever_name->setText(server.serverName);
    l_global->server = {.serverId = server.serverId,
                        .serverIp = server.serverIp,
                        .port = server.port,
                        .report = server.report};
    l_packageDefine->AreaId = server.AreaId;
}

void LoginLogic::chooseServer(const ServerChoice& server) {
    useServer(server);
    rememberServer(server);
}

void LoginLogic::lookUpDefaultServer() {
    view->serverListButton->setTouchable(true);
    // Runs from updateView and again on the signal. A touchable login button means that a server
    // is already in use, which a default must not replace. Without an area list the call ends
    // here, and the signal gives it another chance.
    if (view->loginButton->touchable() || !l_packageDefine->AREA_LIST) return;
    if (const auto server = l_loginModel->servers.defaultServer()) chooseServer(*server);
    view->loginButton->setTouchable(true);
}

void LoginLogic::onLoginResult() {
    const LoginEnum result = l_profile->login->getLoginResult();
    if (result == LoginEnum::STATE_CREATE) {
        l_loginModel->IS_SHOW_INTRO = true;
        l_command->createModule(modules::ChuangJianJueSe, {.isCreate = true});
    } else if (result == LoginEnum::STATE_LOGIN) {
        l_msgSender->sendMessage(CG_ROLEINFO_REV);
    } else {
        // A refusal that isNamedRefusal recognises keeps the connection; any other result drops
        // it. The player gets a text in both cases.
        if (!isNamedRefusal(result)) l_messageService->disconnect();
        l_QvTipsLabel->alert(loginRefusalText(result));
    }
}

void LoginLogic::onRoleCreated() {
    if (l_profile->login->getRoleCreateResult() == kRoleCreated) l_msgSender->sendMessage(CG_ROLEINFO_REV);
}

void LoginLogic::onRoleInfo() {
    // The tutorial needs its record before the game scene opens.
    if (l_guideModel->guideOpen) return;
    // Reached only with the tutorial off, so no guide record is awaited, and even a newly made
    // role goes straight to the game scene.
    close();
    showGameScene();
}

void LoginLogic::onGuides(const GetGuidesBackMessage& message) {
    l_guideModel->guideInfo = finishedGuideGroups(message.guideInfo);
    close();
    // The intro needs three things: a role made during this login, iOS, and a live receiver for
    // playIntroBattle. If one is lacking, the game scene opens directly, so the player is not left
    // without a next screen.
    const bool showsIntro = l_loginModel->IS_SHOW_INTRO && l_device->platform() == Platform::Ios &&
                            l_loginModel->playIntroBattle.alive();
    showsIntro ? l_loginModel->playIntroBattle(kIntroReport) : showGameScene();
}

}  // namespace qf
