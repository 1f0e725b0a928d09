/*
 * Picks one provider at construction and sends every operation to it as a method name. Login
 * answers pass through asListener, which turns the SDK's raw values into an SdkLogin before the
 * caller sees them.
 */
#include "script/base/sdk/SdkManager.h"

#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "script/base/sdk/ProviderAndroid.h"
#include "script/base/sdk/ProviderIOS.h"
#include "script/base/sdk/ProviderPlayer.h"

namespace qf {
namespace {

std::unique_ptr<IProvider> chooseProvider(const SdkHooks& hooks) {
    // A package without a channel counts as the desktop, whatever device it runs on.
    const auto platform =
        l_packageDefine->g_channelid == Channel::kNone ? Platform::Desktop : l_device->platform();
    // An Android device on the development resource version falls through to the desktop's
    // provider.
    if (platform == Platform::Android && l_preferences->getString(kResVersionKey) != kDevelopmentVersion) {
        return std::make_unique<ProviderAndroid>();
    }
    if (platform == Platform::Ios) return std::make_unique<ProviderIOS>(hooks);
    return std::make_unique<ProviderPlayer>(hooks);
}

}  // namespace

// The iOS and desktop providers keep a reference to the hooks, so hooks_ must be declared before
// provider_. Hooks set later through hooks() still reach them.
SdkManager::SdkManager() : provider_(chooseProvider(hooks_)) {}

void SdkManager::initSDK(Callback<void()> onReady) {
    callStaticMethod(SdkMethod::kInit, {.listener = {this, std::move(onReady)}});
}

void SdkManager::login(LoginCallback callback, std::string_view channelId) {
    callStaticMethod(SdkMethod::kLogin, {.values = {{"channelId", std::string(channelId)}},
                                         .listener = asListener(std::move(callback))});
}

void SdkManager::register_(LoginCallback callback) {
    callStaticMethod(SdkMethod::kRegister, {.listener = asListener(std::move(callback))});
}

void SdkManager::quicklogin(LoginCallback callback) {
    callStaticMethod(SdkMethod::kQuickLogin, {.listener = asListener(std::move(callback))});
}

void SdkManager::logout(Callback<void()> onLoggedOut) {
    callStaticMethod(SdkMethod::kLogout, {.listener = {this, std::move(onLoggedOut)}});
}

void SdkManager::changeAccountListener() {
    // Only the first call gets past this, so the SDK is given one listener however often screens
    // ask.
    if (std::exchange(listensForAccountChange_, true)) return;
    callStaticMethod("changeAccountListener", {.listener = {this, [this] { hooks_.accountChanged(); }}});
}

SdkListener SdkManager::asListener(LoginCallback callback) {
    // An answer that cannot be read still calls back, as a login that is not logged in.
    return {this,
            [callback = std::move(callback)](const SdkValues& answer) { callback(readSdkLogin(answer)); }};
}

}  // namespace qf
