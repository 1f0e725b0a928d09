#pragma once

#include <optional>
#include <string>

#include "platform/core/Owner.h"
#include "script/quillfen/login/Modules.h"
#include "script/quillfen/login/model/AccountProtocol.h"
#include "script/quillfen/login/model/ServerLists.h"

namespace qf {

/// Speaks to the account server, and keeps what the login screens share for the whole run.
///
/// A request that gets no answer at all takes the busy overlay down and calls nobody.
class LoginModel : public Owner {
public:
    using Listener = Callback<void(const AccountAnswer&)>;

    /// Logs in the way the channel does. Either answer takes the busy overlay down; a refusal is shown as a
    /// toast, so the listener hears only of success.
    void login(const std::string& userName, const std::string& password, int loginType,
               const Listener& listener);

    /// `result` tells whether the name is free.
    void checkUserName(const std::string& userName, const Listener& listener);

    /// On success, `info` is the name and the password joined by ",".
    void register_(const std::string& userName, const std::string& password, const Listener& listener);

    /// Registers the name with a random password, and random names after it until one is accepted. After a
    /// few refusals it pauses longer and longer between names, and after a minute it gives up with the
    /// network-error toast, so that a server that refuses everything is not asked hundreds of times.
    void createUser(const std::string& userName, const Listener& listener);

    /// An answer longer than this is a network error, and is read no further.
    static constexpr std::size_t kMostAnswerBytes = std::size_t{256} << 10;

    /// The device token may be empty.
    void bindPushClientID(const std::string& clientId, const std::string& deviceToken);

    ServerLists servers;
    /// What `Login` was opened with last.
    std::optional<LoginArgs> account;

    /// The notice is offered until the first login screen closes.
    bool ISSHOWNOTICE = true;
    /// A role is being created in this login.
    bool IS_SHOW_INTRO = false;

    /// Set by the battle feature: plays the report in that file over the login scene, and then shows the game
    /// scene. While it is not set, a new role on iOS goes straight to the game.
    Callback<void(const std::string& reportFile)> playIntroBattle;

private:
    struct QuickStart {
        int refusals = 0;
        double since = 0;
    };

    void tryName(const std::string& userName, const Listener& listener, QuickStart attempt);
    void QQLogin(const std::string& userName, const std::string& token, const Listener& listener);
    void login360(const std::string& userName, const std::string& token, int loginType,
                  const Listener& listener);
    void sendLogin(const std::string& urlTemplate, UrlValues values, const Listener& listener);
    void send(const std::string& urlTemplate, UrlValues values, const Listener& listener);
};

inline LoginModel* l_loginModel = nullptr;

/// Notes on the role store which account is logging in, for the push binding.
void noteAccount(const std::string& userName, const std::string& password, int loginType);

}  // namespace qf
