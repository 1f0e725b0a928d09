/*
 * Turns the text of a file list into a map and back. Paths from the text are checked before they
 * enter the map, since they later name files to write.
 */
#include "script/update/UpdateList.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "script/base/util/StringUtil.h"

namespace qf {
namespace {

/// Relative, and with no empty, "." or ".." segment, no backslash and no control character.
bool isPlainPath(std::string_view path) {
    // The added slashes let one search cover the ends too: "/a" becomes "//a/", ".." becomes
    // "/../" and an empty path "//", all refused, while "a..b" passes.
    const auto enclosed = fmt::format("/{}/", path);
    for (const auto* detour : {"//", "/./", "/../"}) {
        if (enclosed.find(detour) != std::string::npos) return false;
    }
    return std::ranges::none_of(path, [](unsigned char c) { return c == '\\' || std::iscntrl(c); });
}

}  // namespace

UpdateList UpdateList::parse(std::string_view text) {
    UpdateList list;
    for (const auto& record : StringUtil::split(text, '\r')) {
        const auto at = record.find('@');
        // Skips the empty record before the first carriage return that text() writes.
        if (at == std::string::npos) continue;
        if (const auto path = record.substr(0, at); isPlainPath(path)) {
            list.digests[path] = StringUtil::getInterceptString(record.substr(at + 1), "@");
        } else {
            ++list.refused;
        }
    }
    return list;
}

std::string UpdateList::text() const {
    std::string text;
    for (const auto& [path, digest] : digests)
        text += fmt::format("\r{}@{}", path, digest);
    return text;
}

}  // namespace qf
