/*
 * Converts logins between the SDK's text values and SdkLogin, with the account itself as JSON
 * under "LOGININFO".
 */
#include "script/base/sdk/SdkTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/OutsideJson.h"
#include "script/base/util/Number.h"

namespace qf {
namespace {

using Json = nlohmann::json;

/// Some SDKs give a user id as a number.
std::string textOf(const Json& value) {
    // Strings come first, since dump would put quotes around them. The number 42 gives "42"; null
    // and other kinds give nothing.
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

}  // namespace

SdkLogin readSdkLogin(const SdkValues& answer) {
    auto values = answer;
    auto info = parseOutsideJson(values["LOGININFO"]);
    // Looking up a key by [] is valid only on an object or null.
    if (!info.is_object()) return {};
    return {.logintype = toWholeNumber(values["logintype"]).value_or(0),
            .isLogined = info["isLogined"] == true,
            .username = textOf(info["username"]),
            .sessionid = textOf(info["sessionid"])};
}

SdkValues writeSdkLogin(const SdkLogin& login) {
    const Json info{
        {"isLogined", login.isLogined}, {"username", login.username}, {"sessionid", login.sessionid}};
    // Without the replace handler, a name with invalid UTF-8 would make dump throw.
    return {{"logintype", std::to_string(login.logintype)},
            {"LOGININFO", info.dump(-1, ' ', false, Json::error_handler_t::replace)}};
}

}  // namespace qf
