/*
 * Splits a request's target into path and query and decodes both. The cuts at '?', '&' and '='
 * come before the percent decoding, so an escaped separator stays part of its value.
 */
#include "tools/sandbox/core/WebRequest.h"

#include "script/base/util/StringUtil.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::sandbox {
namespace {

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto escaped = text[at] == '%' ? wire::fromHex(text.substr(at + 1, 2)) : std::nullopt;
        decoded += escaped.value_or(std::string(1, text[at]));
        // "%41" yields "A", and the two digits are skipped here.
        if (escaped) at += 2;
    }
    return decoded;
}

/// What stands before the first `separator`, and what stands after it.
std::pair<std::string_view, std::string_view> cutAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

}  // namespace

WebRequest::WebRequest(std::string_view target) {
    const auto [encodedPath, encodedQuery] = cutAt(target, '?');
    path = percentDecode(encodedPath);
    // Pluses become spaces before the escapes are decoded, so that "%2B" still gives a plus.
    for (const std::string& pair : StringUtil::split(StringUtil::replaceAll(encodedQuery, "+", " "), '&')) {
        const auto [key, value] = cutAt(pair, '=');
        // The first of several equal keys wins: "a=1&a=2" leaves 1.
        query.emplace(percentDecode(key), percentDecode(value));
    }
}

std::string WebRequest::param(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? "" : found->second;
}

}  // namespace qf::sandbox
