/*
 * Carries each SDK call over the native bridge as one text and turns each answer back into a map
 * for the listener. A call that the bridge refuses is logged and gives no result, and its listener
 * is not called from here.
 */
#include "script/base/sdk/ProviderAndroid.h"

#include "platform/core/Log.h"
#include "platform/device/NativeBridge.h"
#include "script/base/util/StringUtil.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

/// The result can hold tokens: never log it.
std::string joinParameters(const SdkValues& values) {
    // The values a=1 and b=2 give "client#native#a#1#b#2", in the map's key order.
    std::string text = "client#native";
    for (const auto& [key, value] : values) {
        // A role name with the separator in it could otherwise add keys of its own.
        text += fmt::format("#{}#{}", key, StringUtil::replaceAll(value, "#", ""));
    }
    return text;
}

SdkValues splitAnswer(std::string_view text) {
    const auto parts = StringUtil::split(text, '#');
    SdkValues values;
    // Reads in pairs and drops a last key without a value: "a#1#b" gives only a=1. A repeated key
    // keeps its last value.
    for (std::size_t key = 0; key + 1 < parts.size(); key += 2)
        values[parts[key]] = parts[key + 1];
    return values;
}

}  // namespace

std::optional<std::string> ProviderAndroid::callStaticMethod(std::string_view methodName,
                                                             const SdkArgs& args) {
    auto result =
        l_bridge->callAndroid({.className = "AllInOneSdk",
                               .method = "callSdkMethod",
                               .arguments = {std::string(methodName), joinParameters(args.values)},
                               .handler = {this, [listener = args.listener](const std::string& text) {
                                               listener(splitAnswer(text));
                                           }}});
    if (!result.error) return std::move(result.text);
    // Logs the method name and the error but not the arguments, which may hold secrets.
    log::error("the SDK call {} failed: {}", methodName, describe(*result.error));
    return std::nullopt;
}

bool ProviderAndroid::isShowNormolLogin() const {
    return !l_packageDefine->isTencentChannel();
}

}  // namespace qf
