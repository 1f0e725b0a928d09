/*
 * Turns values into request addresses and answer bodies into AccountAnswer. Bodies come from
 * outside, so a value of the wrong type becomes an empty string, and a body without a boolean
 * result is marked unreadable, which callers can tell from a plain refusal.
 */
#include "script/quillfen/login/model/AccountProtocol.h"

#include <ratio>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/OutsideJson.h"
#include "platform/device/Device.h"
#include "script/base/util/StringUtil.h"

namespace qf {
namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr std::size_t kTokenParts = 5;

std::string textOf(const OrderedJson& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace

int loginTypeHere(int usual) {
    return l_device->platform() == Platform::Ios ? LoginType::kIos : usual;
}

std::string currentTimeText() {
    return std::to_string(l_clock->unixMillis() / std::milli::den);
}

AccountAnswer readAccountAnswer(std::string_view body) {
    auto json = parseOutsideOrderedJson(body);
    // Indexing a missing key adds a null, which is not a boolean, so an object without a result
    // ends here too.
    if (!json.is_object() || !json["result"].is_boolean())
        return {.info = "network error", .unreadable = true};
    return {.result = json["result"] == true,
            .info = textOf(json["info"]),
            .infoFor360 = textOf(json["infoFor360"])};
}

std::string fillUrl(std::string_view urlTemplate, const UrlValues& values) {
    std::string url;
    for (std::string_view rest = urlTemplate; !rest.empty();) {
        // Only a brace at the very front can start a placeholder. An unknown one is copied
        // character by character: with x = 7 alone, "u={x}&v={y}" becomes "u=7&v={y}".
        const std::size_t close = rest.starts_with('{') ? rest.find('}') : std::string_view::npos;
        const auto value =
            close == std::string_view::npos ? values.end() : values.find(rest.substr(1, close - 1));
        if (value == values.end()) {
            url += rest.front();
            rest.remove_prefix(1);
        } else {
            url += StringUtil::encodeURI(value->second);
            rest.remove_prefix(close + 1);
        }
    }
    return url;
}

TencentToken::TencentToken(std::string_view token) {
    auto parts = StringUtil::split(token, '~');
    // Missing parts become empty and surplus ones are dropped, so the loop below can take five
    // without a check.
    parts.resize(kTokenParts);
    for (auto part = parts.begin(); std::string * field : {&openkey, &openid, &pf, &pfkey, &pay_token}) {
        *field = std::move(*part++);
    }
}

std::string TencentToken::toJson() const {
    const OrderedJson json{
        {"openkey", openkey}, {"openid", openid}, {"pf", pf}, {"pfkey", pfkey}, {"pay_token", pay_token}};
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw on it.
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace qf
