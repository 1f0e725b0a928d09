/*
 * Offers the ways to log in that the SDK allows and brings them together in logIn. A saved account
 * with its secrets skips the SDK; otherwise the SDK's answer goes to the login model, and what
 * that returns opens the server screen. The loading view covers the wait for the SDK, and an
 * answer without a usable account takes it down again.
 */
#include "script/quillfen/login/logic/LoginplayerLogic.h"

#include "script/base/sdk/SdkManager.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/SavedAccounts.h"

namespace qf {
namespace {

/// How long an SDK that never answers can keep the screen busy.
constexpr double kLoginLockSeconds = 5;

}  // namespace

void LoginplayerLogic::updateView() {
    const bool normalLogin = l_sdk->isShowNormolLogin();
    // The plain login button and the two channel buttons exclude each other, so one kind of login
    // is on view at a time.
    view->button_denglu->setVisible(normalLogin);
    view->Button_QQ->setVisible(!normalLogin);
    view->Button_Wechat->setVisible(!normalLogin);
    view->button_zhuce->setVisible(l_sdk->isShowRegister());

    const bool showsSaved = l_sdk->isSaveUser() && hasSavedAccounts();
    view->Image_9_0->setVisible(showsSaved);
    // Quick start gives way to a saved account: with both possible, only the saved one is shown.
    view->button_kuaisu->setVisible(l_sdk->canQuickLogin() && !showsSaved);

    const std::string name = lastAccount().name;
    view->label_name->setText(name);
    view->label_choose->setVisible(name.empty());
}

void LoginplayerLogic::destoryModule() {
    l_loginModel->ISSHOWNOTICE = false;
}

void LoginplayerLogic::onButton_dengluClick() {
    // Locked first, so that a second tap cannot start another login while this one runs.
    lockLoginButton();
    // Without its secrets, which may be out of reach for now, the saved account is asked for again.
    if (const SavedAccount saved = lastAccount();
        l_sdk->isSaveUser() && !saved.name.empty() && !saved.info.empty()) {
        close();
        useSavedAccount(saved);
        l_loadingView->removeLoading();
        return;
    }
    l_loadingView->addLoading();
    l_sdk->login({this, &LoginplayerLogic::onSdkLogin}, l_packageDefine->g_channelid);
}

// The names of these two are crossed. Each is captioned by the channel that it sets.

void LoginplayerLogic::onButton_QQClick() {
    // The channel must be set before the shared login handler runs, because that one passes
    // g_channelid to the SDK.
    l_packageDefine->g_channelid = Channel::kWeChat;
    onButton_dengluClick();
}

void LoginplayerLogic::onButton_WechatClick() {
    l_packageDefine->g_channelid = Channel::kQq;
    onButton_dengluClick();
}

void LoginplayerLogic::onButton_kuaisuClick() {
    l_loadingView->addLoading();
    l_sdk->quicklogin({this, &LoginplayerLogic::onQuickLogin});
}

void LoginplayerLogic::onButton_zhuceClick() {
    l_sdk->register_({this, &LoginplayerLogic::onRegistered});
}

void LoginplayerLogic::onButton_downClick() {
    close();
    l_command->createModule(modules::Loginother);
}

void LoginplayerLogic::lockLoginButton() {
    view->button_denglu->setTouchable(false);
    // The timer is not stopped by an early answer. If the SDK fails after one second, the loading
    // view goes at once, but the button stays locked for the other four.
    after(kLoginLockSeconds, [this] {
        view->button_denglu->setTouchable(true);
        l_loadingView->removeLoading();
    });
}

void LoginplayerLogic::onSdkLogin(const SdkLogin& answer) {
    // The toolbar and the account listener are set up only once the SDK reports a login.
    if (!answer.isLogined) return l_loadingView->removeLoading();
    l_sdk->showToolBar();
    l_sdk->changeAccountListener();
    logIn(answer);
}

void LoginplayerLogic::onQuickLogin(const SdkLogin& answer) {
    answer.isLogined ? logIn(answer) : l_loadingView->removeLoading();
}

void LoginplayerLogic::onRegistered(const SdkLogin& answer) {
    // Registration is judged by whether the answer names an account, and not by isLogined as in
    // the two handlers above.
    answer.namesAccount() ? logIn(answer) : l_loadingView->removeLoading();
}

void LoginplayerLogic::logIn(const SdkLogin& answer) {
    const auto onAccepted = [this](const AccountAnswer& accepted) {
        close();
        // The type goes through loginTypeHere, so what the server screen receives need not be kSdk
        // itself.
        l_command->createModule(
            modules::Login, LoginArgs{.logintype = loginTypeHere(LoginType::kSdk), .info = accepted.info});
    };
    l_loginModel->login(answer.username, answer.sessionid, answer.logintype, {this, onAccepted});
}

}  // namespace qf
