#pragma once

#include "script/quillfen/login/control/LoginRegisterControl.h"

namespace qf {

struct AccountAnswer;
struct TypedAccount;

/// Checks that a name is free, registers it, and logs in with it.
class LoginRegisterLogic final : public Logic<LoginRegisterControl> {
public:
    void onButton_ConfirmClick();
    void onButton_CloseClick();

private:
    void onNameChecked(const TypedAccount& account, const AccountAnswer& answer);
    void onRegistered(const TypedAccount& account, const AccountAnswer& answer);
    void showTip(const std::string& text);
};

}  // namespace qf
