/*
 * Turns connection events into logins, reconnects or a return to the login scene. A connect sends
 * the stored credentials, and a reply other than STATE_LOGIN leads back to the login scene unless
 * the login screen is already open. A lost link is renewed silently during a tutorial step and
 * otherwise after asking the player. Once sentAway_ is set, a lost link is ignored. What appears
 * on screen is left to the callbacks.
 */
#include "script/stores/Profile_Login.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/network/MessageService.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Login.h"

namespace qf {
namespace {

/// The game server takes only this one, whatever kind of account is behind it.
constexpr int kGameServerLoginType = 2;
constexpr double kSilentReconnectDelay = 1;

// The views point at string literals, so they outlive the call. STATE_CREATE, STATE_LOGIN and
// codes without a name fall to the default.
std::optional<std::string_view> refusalName(LoginEnum result) {
    switch (result) {
        case LoginEnum::STATE_FAIL: return "STATE_FAIL";
        case LoginEnum::STOP_USER: return "STOP_USER";
        case LoginEnum::STATE_FULL: return "STATE_FULL";
        case LoginEnum::SERVER_LIMITED: return "SERVER_LIMITED";
        case LoginEnum::OTHER_LOGIN: return "OTHER_LOGIN";
        case LoginEnum::COOKIE_ERROR: return "COOKIE_ERROR";
        case LoginEnum::PROFIL_TIME_EXCEED: return "PROFIL_TIME_EXCEED";
        case LoginEnum::KR_CFM: return "KR_CFM";
        default: return std::nullopt;
    }
}

}  // namespace

bool isNamedRefusal(LoginEnum result) {
    return refusalName(result).has_value();
}

std::string loginRefusalText(LoginEnum result) {
    const auto name = refusalName(result);
    // STOP_USER looks up LOGIN_ENUM_STOP_USER; a code without a name, such as 8, looks up
    // GC_LOGIN_MESSAGE_8.
    return l_lang->getClientText(name ? fmt::format("LOGIN_ENUM_{}", *name)
                                      : fmt::format("GC_LOGIN_MESSAGE_{}", toInt(result)));
}

Profile_Login::Profile_Login() {
    listen(g_signal_Socket_Connected, &Profile_Login::onSocketConnect);
    // Should both signals come for one loss, the second call cancels the timer of the first, so a
    // single silent reconnect is left.
    listen(g_signal_Socket_Closed, &Profile_Login::onNetworkError);
    listen(g_signal_Network_Error, &Profile_Login::onNetworkError);
    listen(GC_LOGIN_MESSAGE, &Profile_Login::onLoginReply);
    listen(GC_CREATE_ROLE_SEND, &Profile_Login::setRoleCreateResult);
    listen(GC_KICKSPERSON, &Profile_Login::onSentAway);
}

void Profile_Login::setLoginResult(LoginEnum result) {
    loginResult_ = result;
    l_bus->emit(g_signal_Receive_Login_Back);
}

// The screens close before the stores are emptied, so that none is left showing cleared data, and
// the login scene comes last, over stores already cleared.
void Profile_Login::returnToLogin() {
    closeAllScreens();
    l_messageService->disconnect();
    l_guideModel->forgetPlayer();
    l_profile->clear();
    showLoginScene();
}

void Profile_Login::onSocketConnect() {
    cancelReconnect();
    l_msgSender->sendMessage(CG_LOGIN_MESSAGE,
                             {.loginType = kGameServerLoginType, .userName = pUserName, .psw = pPassword});
}

void Profile_Login::onNetworkError() {
    cancelReconnect();
    if (sentAway_) return;
    // A tutorial step is not to be interrupted by a dialog.
    if (l_guideModel->isStepRunning()) {
        reconnectTimer_ =
            l_scheduler->after(kSilentReconnectDelay, {this, [] { l_messageService->reconnect(); }});
        return;
    }
    // The question waits for a scene that can show it, and lapses if the player is sent away meanwhile.
    askToReconnect({this, &Profile_Login::onReconnectAnswer}, {this, [this] { return !sentAway_; }});
    l_messageService->removeWaiting();
}

void Profile_Login::onSentAway(const SendKicksPersonMessage& message) {
    // exchange gives back the earlier value, so a second message does nothing and the player is
    // told once. clear() does not reset the flag.
    if (std::exchange(sentAway_, true)) return;
    // A silent reconnect may already be waiting; without this it would still connect after the
    // player was sent away.
    cancelReconnect();
    tellSentAway(message.reason);
}

void Profile_Login::onReconnectAnswer(bool reconnect) {
    cancelReconnect();
    if (!reconnect) return returnToLogin();
    l_messageService->reconnect();
    l_guideModel->trigger(GuideCondition::NETWORK_CONNECT);
}

void Profile_Login::onLoginReply(const LoginSendMessage& message) {
    const LoginEnum result{message.act};
    // Read before the result is announced, since a listener may close the screen in answer and so
    // change what is decided below.
    const bool loginScreenOpen = loginScreenShown();
    setLoginResult(result);
    if (result == LoginEnum::STATE_LOGIN || loginScreenOpen) return;

    // A reconnect was refused. The toast waits for the login scene, since it would end with the present one.
    returnToLogin();
    l_scheduler->after(0, {this, [this, result] { warnLoginRefused(loginRefusalText(result)); }});
}

void Profile_Login::setRoleCreateResult(const CreateRoleSendMessage& message) {
    // Stored before the signal, so that a listener calling getRoleCreateResult() reads the new
    // status and not the -1 of no answer.
    roleCreateResult_ = message.status;
    l_bus->emit(g_signal_Role_Create_Result);
}

}  // namespace qf
