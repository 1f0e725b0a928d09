#pragma once

#include "script/quillfen/login/control/LoginotherControl.h"

namespace qf {

struct SavedAccount;
struct SdkLogin;

/// The saved accounts: one can be used or deleted, or another one logged in.
class LoginotherLogic final : public Logic<LoginotherControl> {
public:
    void updateView() override;

    void onButton_closeClick();
    void onButton_otherplayerClick();

private:
    void addRow(const SavedAccount& account);
    void confirmDeletion(const std::string& name);
    void onSdkLogin(const SdkLogin& answer);
};

}  // namespace qf
