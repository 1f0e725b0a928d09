#pragma once

#include "script/quillfen/login/control/LoginplayerControl.h"

namespace qf {

struct SdkLogin;

/// The first login screen: the ways to an account that the SDK allows, and the account that was used last.
class LoginplayerLogic final : public Logic<LoginplayerControl> {
public:
    void updateView() override;
    void destoryModule() override;

    void onButton_dengluClick();
    void onButton_QQClick();
    void onButton_WechatClick();
    void onButton_kuaisuClick();
    void onButton_zhuceClick();
    void onButton_downClick();

private:
    void lockLoginButton();
    void onSdkLogin(const SdkLogin& answer);
    void onQuickLogin(const SdkLogin& answer);
    void onRegistered(const SdkLogin& answer);
    void logIn(const SdkLogin& answer);
};

}  // namespace qf
