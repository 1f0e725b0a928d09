#pragma once

#include "script/quillfen/login/control/LoginInputControl.h"

namespace qf {

/// Logs in with a typed name and password.
class LoginInputLogic final : public Logic<LoginInputControl> {
public:
    void onButton_LoginClick();
    void onButton_RegisterClick();
};

}  // namespace qf
