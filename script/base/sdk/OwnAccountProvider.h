#pragma once

#include "script/base/sdk/IProvider.h"

namespace qf {

/// What iOS and the desktop share: with no SDK to log in through, they use the game's own account screens.
class OwnAccountProvider : public IProvider {
public:
    std::optional<std::string> callStaticMethod(std::string_view methodName, const SdkArgs& args) final;

    [[nodiscard]] bool isShowRegister() const final { return true; }
    [[nodiscard]] bool canQuickLogin() const final { return true; }

protected:
    OwnAccountProvider(const SdkHooks& hooks, int quickLoginType, std::string_view logoutTextKey)
        : hooks_(hooks), quickLoginType_(quickLoginType), logoutTextKey_(logoutTextKey) {}

    [[nodiscard]] const SdkHooks& hooks() const { return hooks_; }

private:
    virtual void prepareStore() {}
    virtual void charge(const SdkArgs& args) = 0;

    void quickLogin(const SdkListener& listener);
    void confirmLogout(const SdkListener& listener);

    const SdkHooks& hooks_;
    int quickLoginType_;
    std::string logoutTextKey_;
};

}  // namespace qf
