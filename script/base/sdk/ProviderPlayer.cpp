/*
 * Gives the shared account flow the desktop's login type and logout text. A charge never calls its
 * listener.
 */
#include "script/base/sdk/ProviderPlayer.h"

#include "script/base/language/Lang.h"

namespace qf {
namespace {

constexpr int kQuickLoginType = 1;

}  // namespace

ProviderPlayer::ProviderPlayer(const SdkHooks& hooks)
    : OwnAccountProvider(hooks, kQuickLoginType, "ProviderPlayer_CALLBACK_METHODNAME_LOGOUT") {}

void ProviderPlayer::charge(const SdkArgs&) {
    hooks().showToast(l_lang->getClientText("ProviderPlayer_CALLBACK_METHODNAME_CHARGE"));
}

}  // namespace qf
