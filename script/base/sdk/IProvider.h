#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/base/sdk/SdkTypes.h"

namespace qf {

/// The method names that more than one provider knows.
namespace SdkMethod {
inline constexpr std::string_view kInit = "initSdk";
inline constexpr std::string_view kLogin = "login";
inline constexpr std::string_view kQuickLogin = "quicklogin";
inline constexpr std::string_view kRegister = "register";
inline constexpr std::string_view kLogout = "logout";
inline constexpr std::string_view kCharge = "charge";
inline constexpr std::string_view kCanQuickLogin = "canQuickLogin";
}  // namespace SdkMethod

/// One platform's way to log in and to pay. Every operation reaches it as a method name with arguments.
class IProvider : public Owner {
public:
    virtual ~IProvider() = default;

    /// The method's own result, if it has one; its later answers go to `args.listener`.
    virtual std::optional<std::string> callStaticMethod(std::string_view methodName, const SdkArgs& args) = 0;

    [[nodiscard]] virtual bool isShowRegister() const { return false; }
    [[nodiscard]] virtual bool isSaveUser() const { return true; }
    [[nodiscard]] virtual bool isShowNormolLogin() const { return true; }
    [[nodiscard]] virtual bool canQuickLogin() const = 0;
};

}  // namespace qf
