#pragma once

#include "script/base/sdk/OwnAccountProvider.h"

namespace qf {

/// The desktop's provider, which has no store: a purchase only shows a toast.
class ProviderPlayer final : public OwnAccountProvider {
public:
    explicit ProviderPlayer(const SdkHooks& hooks);

private:
    void charge(const SdkArgs& args) override;
};

}  // namespace qf
