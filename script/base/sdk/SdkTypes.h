#pragma once

#include <map>
#include <string>

#include "platform/core/Owner.h"

namespace qf {

/// What goes to an SDK and what comes back. Each channel has keys of its own, so these stay texts.
using SdkValues = std::map<std::string, std::string, std::less<>>;
using SdkListener = Callback<void(const SdkValues&)>;

struct SdkArgs {
    SdkValues values;
    SdkListener listener;
};

/// The answer to a login, a quick login or a registration.
struct SdkLogin {
    /// The account server's login type.
    int logintype = 0;
    bool isLogined = false;
    std::string username;
    /// A password or a token.
    std::string sessionid;

    /// False for an answer that could not be read.
    [[nodiscard]] bool namesAccount() const { return !username.empty() || !sessionid.empty(); }
};

/// What is absent or malformed reads as "not logged in".
[[nodiscard]] SdkLogin readSdkLogin(const SdkValues& answer);
[[nodiscard]] SdkValues writeSdkLogin(const SdkLogin& login);

/// What the SDKs need of the game above them. A hook that is not set does nothing.
struct SdkHooks {
    // Set by the shell.

    Callback<void(bool)> setBusy;
    /// A toast in the UP style.
    Callback<void(const std::string&)> showToast;
    /// Asks the question, and calls back on yes only.
    Callback<void(const std::string&, Callback<void()>)> confirm;

    // Set by the login feature.

    Callback<void()> openLoginInput;
    Callback<void()> openLoginRegister;
    /// Registers a random account, and calls back with its name and password joined by ",".
    Callback<void(Callback<void(const std::string&)>)> createUser;
    /// The SDK has switched accounts: disconnect, close every screen and show a new login scene.
    Callback<void()> accountChanged;
};

}  // namespace qf
