#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "script/base/sdk/IProvider.h"
#include "script/settings/PackageDefine.h"

namespace qf {

/// The one door to the platforms' and vendors' SDKs: logins, payments, exits and reports.
class SdkManager : public Owner {
public:
    using LoginCallback = Callback<void(const SdkLogin&)>;

    /// Chooses the provider for good, by the platform, the channel and the installed resource version.
    SdkManager();

    [[nodiscard]] SdkHooks& hooks() { return hooks_; }

    void initSDK(Callback<void()> onReady);

    /// On iOS and the desktop these two open the game's own screens and never call back.
    void login(LoginCallback callback, std::string_view channelId = Channel::kNone);
    void register_(LoginCallback callback);
    void quicklogin(LoginCallback callback);
    void logout(Callback<void()> onLoggedOut);

    /// From the first call on, an account change in the SDK calls the `accountChanged` hook.
    void changeAccountListener();

    void charge(const SdkArgs& args) { callStaticMethod(SdkMethod::kCharge, args); }
    void showToolBar() { callStaticMethod("showToolBar"); }
    void hideToolBar(const SdkArgs& args = {}) { callStaticMethod("hideToolBar", args); }
    void setIdleTimerDisabled(const SdkArgs& args) { callStaticMethod("setIdleTimerDisabled", args); }
    std::optional<std::string> getAppVersion() { return callStaticMethod("getAppVersion"); }
    std::optional<std::string> getAppID() { return callStaticMethod("getAppID"); }
    std::optional<std::string> getBundleID() { return callStaticMethod("getBundleID"); }

    /// For the methods that only one channel has; the others ignore them.
    std::optional<std::string> callStaticMethod(std::string_view methodName, const SdkArgs& args = {}) {
        return provider_->callStaticMethod(methodName, args);
    }

    [[nodiscard]] bool isShowRegister() const { return provider_->isShowRegister(); }
    /// Whether accounts are remembered on the device.
    [[nodiscard]] bool isSaveUser() const { return provider_->isSaveUser(); }
    /// When false, the QQ and WeChat buttons stand in place of the login button.
    [[nodiscard]] bool isShowNormolLogin() const { return provider_->isShowNormolLogin(); }
    [[nodiscard]] bool canQuickLogin() const { return provider_->canQuickLogin(); }

private:
    SdkListener asListener(LoginCallback callback);

    SdkHooks hooks_;
    std::unique_ptr<IProvider> provider_;
    bool listensForAccountChange_ = false;
};

inline SdkManager* l_sdk = nullptr;

}  // namespace qf
