/*
 * Joins the login screens to the SDK and the stores, which reach them only through hooks.
 * installLoginHooks hands out the functions that open the input screens, register a quick user,
 * change the account, show the login scene and ask about reconnecting. A saved account takes a
 * shorter way, straight to the Login module.
 */
#include "script/quillfen/login/model/LoginFlow.h"

#include "platform/scene/Director.h"
#include "script/base/sdk/SdkManager.h"
#include "script/framework/command/Command.h"
#include "script/network/MessageService.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/login/LoginScene.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/RandomNames.h"
#include "script/quillfen/login/model/SavedAccounts.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/RoleReporter.h"

namespace qf {
namespace {

/// The stores stay as they are until the next login clears them.
void changeAccount() {
    // The connection and any pending reconnect are ended before the screens go, so that neither
    // carries on for the old account behind the new login scene.
    l_messageService->disconnect();
    l_profile->login->cancelReconnect();
    l_guideModel->guideId = 0;
    l_command->destoryModuleAll();
    showLoginScene();
}

void createQuickUser(const Callback<void(const std::string&)>& onCreated) {
    // The listener belongs to the login model and not to a screen, so closing a screen does not
    // drop the answer. It hears only of success, when info is the new name and password joined by
    // a comma.
    l_loginModel->createUser(createUserName(), {l_loginModel, [onCreated](const AccountAnswer& answer) {
                                                    onCreated(answer.info);
                                                }});
}

}  // namespace

void logOut() {
    l_profile->login->returnToLogin();
}

void showLoginScene() {
    l_director->replaceAllScenes(std::make_unique<LoginScene>());
}

void useSavedAccount(const SavedAccount& account) {
    // No login request is sent here, so the account has to be noted by hand; otherwise the push
    // binding would not learn of it.
    noteAccount(account.name, account.info, account.loginType);
    l_command->createModule(modules::Login, LoginArgs{.logintype = account.loginType, .info = account.info});
}

void installLoginHooks(Owner& owner) {
    SdkHooks& hooks = l_sdk->hooks();
    hooks.openLoginInput = {&owner, [] { l_command->createModule(modules::LoginInput); }};
    hooks.openLoginRegister = {&owner, [] { l_command->createModule(modules::LoginRegister); }};
    hooks.createUser = {&owner, createQuickUser};
    hooks.accountChanged = {&owner, changeAccount};
    l_profile->login->showLoginScene = {&owner, showLoginScene};
    l_profile->login->askToReconnect = {
        &owner, [](const Callback<void(bool)>& answer, const Callback<bool()>& stillAsked) {
            l_command->createQuestion(
                modules::AlertPanel,
                {.msg = std::string{l_cfg2profile->lang_client_lang.getValue("NETWORK_ERROR")},
                 .callback = answer,
                 .stillWanted = stillAsked});
        }};
    // This hook is bound to the login model, unlike the others, which are bound to `owner`.
    l_profile->reporter->bindPushClientID = {l_loginModel, &LoginModel::bindPushClientID};
}

}  // namespace qf
