/*
 * Turns the SDK method names into calls on the game's hooks. Quick login, logout and
 * initialisation answer through the listener, while the login and register screens leave it
 * unused. Unknown names do nothing beyond clearing the busy state.
 */
#include "script/base/sdk/OwnAccountProvider.h"

#include "script/base/language/Lang.h"

namespace qf {

std::optional<std::string> OwnAccountProvider::callStaticMethod(std::string_view methodName,
                                                                const SdkArgs& args) {
    // Cleared before the dispatch, so that a charge can set it again for its own duration.
    hooks_.setBusy(false);
    if (methodName == SdkMethod::kCanQuickLogin) return "true";
    if (methodName == SdkMethod::kInit) {
        args.listener({});
        prepareStore();
    } else if (methodName == SdkMethod::kQuickLogin) {
        quickLogin(args.listener);
    } else if (methodName == SdkMethod::kLogin) {
        hooks_.openLoginInput();
    } else if (methodName == SdkMethod::kRegister) {
        hooks_.openLoginRegister();
    } else if (methodName == SdkMethod::kLogout) {
        confirmLogout(args.listener);
    } else if (methodName == SdkMethod::kCharge) {
        charge(args);
    }
    return std::nullopt;
}

void OwnAccountProvider::quickLogin(const SdkListener& listener) {
    const auto onCreated = [this, listener](const std::string& info) {
        // "bob,pw" gives the name "bob" and the password "pw". The resize guarantees two parts,
        // the absent ones empty.
        auto parts = StringUtil::split(info, ',');
        parts.resize(2);
        listener(writeSdkLogin(
            {.logintype = quickLoginType_, .isLogined = true, .username = parts[0], .sessionid = parts[1]}));
    };
    hooks_.createUser({this, onCreated});
}

void OwnAccountProvider::confirmLogout(const SdkListener& listener) {
    hooks_.confirm(l_lang->getClientText(logoutTextKey_), {this, [listener] { listener({}); }});
}

}  // namespace qf
