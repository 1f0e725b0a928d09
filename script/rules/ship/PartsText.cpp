/*
 * Turns a design's text into part counts in the order of the text; a part listed twice stays two
 * entries.
 */
#include "script/rules/ship/PartsText.h"

#include <algorithm>
#include <string>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"

namespace qf {

std::vector<PartCount> readPartsText(std::string_view parts) {
    std::vector<PartCount> entries;
    for (const std::string_view entry : StringUtil::split(parts, '|')) {
        const auto sign = entry.find('=');
        const auto partId = toWholeNumber(entry.substr(0, sign));
        // Without "=", `sign` is npos and the substr above takes the whole entry, so a bare "12"
        // still parses and only the npos test drops it.
        if (sign == std::string_view::npos || !partId) continue;
        const std::string count = StringUtil::getInterceptString(entry.substr(sign + 1), "=");
        // A count may have decimals, but is never below 0.
        entries.push_back({*partId, std::max(toNumber(count).value_or(0), 0.0)});
    }
    return entries;
}

}  // namespace qf
