#pragma once

#include "script/base/sdk/OwnAccountProvider.h"

namespace qf {

/// The iOS app's bridge class, for purchases, analytics and the push client id.
inline constexpr const char* kIosBridgeClass = "AppBridge";

/// Sells through the App Store.
class ProviderIOS final : public OwnAccountProvider {
public:
    explicit ProviderIOS(const SdkHooks& hooks);

private:
    void prepareStore() override;
    void charge(const SdkArgs& args) override;
    void onPurchaseEnded(const std::string& outcome);

    /// The last purchase, which stays current until the next.
    std::string productID_;
    SdkListener purchaseListener_;
};

}  // namespace qf
