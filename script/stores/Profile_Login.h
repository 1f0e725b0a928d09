#pragma once

#include <optional>
#include <string>

#include "platform/core/Scheduler.h"
#include "script/network/server2client/Notice.h"
#include "script/network/server2client/Role.h"
#include "script/stores/Store.h"

namespace qf {

/// The game server's answer to a login. Everything but STATE_CREATE and STATE_LOGIN is a refusal.
enum class LoginEnum {
    STATE_FAIL = 0,
    STATE_CREATE = 1,  ///< The account has no role on this server yet.
    STATE_LOGIN = 2,
    STOP_USER = 3,
    STATE_FULL = 4,
    SERVER_LIMITED = 5,
    OTHER_LOGIN = 6,
    COOKIE_ERROR = 7,
    PROFIL_TIME_EXCEED = 9,
    KR_CFM = 12,
};

/// Whether the result is one of the refusals that have a name above.
[[nodiscard]] bool isNamedRefusal(LoginEnum result);

/// What to tell a player whose login did not lead into the game.
[[nodiscard]] std::string loginRefusalText(LoginEnum result);

/// Logs in on every connect, and deals with a lost connection.
class Profile_Login final : public Store {
public:
    Profile_Login();

    /// Keeps the credentials and the results; only a pending reconnect belongs to the account that is
    /// leaving.
    void clear() override { cancelReconnect(); }

    [[nodiscard]] LoginEnum getLoginResult() const { return loginResult_; }
    void setLoginResult(LoginEnum result);

    /// 1 is success, and -1 means that there has been no answer.
    [[nodiscard]] int getRoleCreateResult() const { return roleCreateResult_.value_or(-1); }

    /// Closes every screen, disconnects, ends the running tutorial step, clears the stores and shows the
    /// login scene.
    void returnToLogin();

    /// For a way back to the login scene that does not clear the stores.
    void cancelReconnect() { reconnectTimer_.cancel(); }

    /// The server has sent the player away, and the game ends once they have read why: a link lost from now
    /// on is neither asked about nor made again, and a question about one lost before is withdrawn.
    [[nodiscard]] bool sentAway() const { return sentAway_; }

    // The login screen sets these. They are never logged or saved from here.
    std::string pUserName;
    std::string pPassword;
    std::string pLoginType;

    /// Set by the login feature: replaces the running scene with a new login scene.
    Callback<void()> showLoginScene;
    /// Set by the login feature: asks whether to connect again, and hears the answer. The question lapses
    /// once `stillAsked` says no.
    Callback<void(Callback<void(bool)>, Callback<bool()> stillAsked)> askToReconnect;
    /// Tells the player why the server sent them away, in its words (empty when it gave none), and ends the
    /// game once they have read it. Heard in every scene, a battle's too.
    Callback<void(const std::string&)> tellSentAway;

    // Set by the screens.
    /// Closes every screen.
    Callback<void()> closeAllScreens;
    /// Whether the login screen is open.
    Callback<bool()> loginScreenShown;
    /// Tells the player, in the words given, that the server let them back in no more.
    Callback<void(const std::string&)> warnLoginRefused;

private:
    void onSocketConnect();
    void onNetworkError();
    void onSentAway(const SendKicksPersonMessage& message);
    void onReconnectAnswer(bool reconnect);
    void onLoginReply(const LoginSendMessage& message);
    void setRoleCreateResult(const CreateRoleSendMessage& message);

    LoginEnum loginResult_ = LoginEnum::STATE_FAIL;
    std::optional<int> roleCreateResult_;
    /// Of the silent reconnect.
    Timer reconnectTimer_;
    bool sentAway_ = false;
};

}  // namespace qf
