#pragma once

#include "script/base/sdk/IProvider.h"

namespace qf {

/// Passes everything to the app's SDK class. Arguments and answers are keys and values joined by "#".
class ProviderAndroid final : public IProvider {
public:
    std::optional<std::string> callStaticMethod(std::string_view methodName, const SdkArgs& args) override;

    [[nodiscard]] bool isSaveUser() const override { return false; }
    [[nodiscard]] bool isShowNormolLogin() const override;
    [[nodiscard]] bool canQuickLogin() const override { return false; }
};

}  // namespace qf
