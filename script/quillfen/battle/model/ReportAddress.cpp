/*
 * Joins a report base and a key into one address and hands it back only if the key could not lead
 * it elsewhere. The key is screened first, for blanks, control bytes and parent segments, and then
 * the scheme, host and port of the base are compared with those of the joined text. The helpers
 * hold no state, and any refusal comes back as an empty optional.
 */
#include "script/quillfen/battle/model/ReportAddress.h"

#include <algorithm>

namespace qf {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// "scheme://host:port", or nothing for an address without a scheme and a host.
std::optional<std::string> origin(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos || scheme == 0) return std::nullopt;
    const std::size_t hostStart = scheme + 3;
    // With no path after the host, find_first_of gives npos and min turns it into the text's
    // length.
    const std::size_t hostEnd = std::min(address.find_first_of("/?#\\", hostStart), address.size());
    if (hostEnd == hostStart) return std::nullopt;
    std::string found{address.substr(0, hostEnd)};
    // Lower case on both sides keeps a difference in letter case from counting as another server.
    std::ranges::transform(found, found.begin(), lower);
    return found;
}

/// Slashes and dots as a server reads them once it has decoded the percent forms.
std::string decodedSeparators(std::string_view key) {
    std::string decoded;
    decoded.reserve(key.size());
    for (std::size_t at = 0; at < key.size(); ++at) {
        // Both digits must lie inside the key, so a "%2" at the very end is copied as it stands.
        if (key[at] == '%' && at + 2 < key.size()) {
            const char high = key[at + 1];
            const char low = lower(key[at + 2]);
            if (high == '2' && (low == 'e' || low == 'f')) {
                decoded += low == 'e' ? '.' : '/';
                at += 2;
                continue;
            }
            if (high == '5' && low == 'c') {
                decoded += '/';
                at += 2;
                continue;
            }
        }
        decoded += key[at] == '\\' ? '/' : key[at];
    }
    return decoded;
}

// Compares whole segments: "a/%2E%2e/b" decodes to "a/../b" and is caught, while "a..b" passes.
// The loop runs to start == size so that an empty last segment ends it cleanly.
bool hasParentSegment(std::string_view key) {
    const std::string path = decodedSeparators(key);
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (std::string_view{path}.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool hasBlankOrControl(std::string_view key) {
    return std::ranges::any_of(key, [](char c) {
        // Where char is signed, a byte from 0x80 up would be negative and count as a blank without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
}

}  // namespace

std::optional<std::string> reportAddress(std::string_view base, std::string_view key) {
    if (base.empty() || hasBlankOrControl(key) || hasParentSegment(key)) return std::nullopt;
    const auto baseOrigin = origin(base);
    if (!baseOrigin) return std::nullopt;
    std::string joined = std::string{base} + std::string{key};
    if (origin(joined) != baseOrigin) return std::nullopt;
    return joined;
}

}  // namespace qf
