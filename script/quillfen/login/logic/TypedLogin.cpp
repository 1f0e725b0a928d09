/*
 * Takes a typed name and password from their fields to the server choice. A screen builds a
 * TypedAccount, can ask missingField what is still empty, and passes it to logInTyped, whose
 * callback runs only once the login is accepted.
 */
#include "script/quillfen/login/logic/TypedLogin.h"

#include "platform/widget/TextField.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseLogic.h"
#include "script/quillfen/login/model/LoginModel.h"

namespace qf {

TypedAccount::TypedAccount(const TextField& nameField, const TextField& passwordField)
    : name(StringUtil::trimEnd(nameField.text())), password(StringUtil::trimEnd(passwordField.text())) {}

std::optional<std::string_view> TypedAccount::missingField() const {
    // The name comes first, so two empty fields ask for the name. A field of white space alone
    // counts as empty, as the constructor has trimmed it.
    if (name.empty()) return "CG_LOGIN_USERNAME_IS_NULL";
    if (password.empty()) return "CG_LOGIN_USERPASSWORD_IS_NULL";
    return std::nullopt;
}

void logInTyped(BaseLogic& screen, const TypedAccount& account) {
    const int loginType = loginTypeHere(LoginType::kTyped);
    const auto onAccepted = [&screen, loginType](const AccountAnswer& answer) {
        screen.close();
        l_command->destoryModule(modules::Loginplayer);
        l_command->createModule(modules::Login, LoginArgs{.logintype = loginType, .info = answer.info});
    };
    l_loginModel->login(account.name, account.password, loginType, {&screen, onAccepted});
}

}  // namespace qf
