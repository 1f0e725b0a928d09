/*
 * Builds the short texts that a mail shows: a one-line preview, the time left and the date
 * written.
 */
#include "script/quillfen/mail/model/MailTexts.h"

#include "platform/core/Utf8.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

constexpr Long kDaySeconds = 86400;

}  // namespace

std::string previewLine(std::string_view text, std::size_t characters) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Counted in characters but cut in bytes, so a multi-byte character is not split; a first line
    // that fits gets no ellipsis, even if more lines follow.
    const std::size_t kept = bytesOfFirst(line, characters);
    if (kept == line.size()) return std::string{line};
    return std::string{line.substr(0, kept)} + "\u2026";
}

std::string timeLeftText(Long lastTimeMs) {
    const Long seconds = lastTimeMs / 1000;
    const Long days = seconds / kDaySeconds;
    // 172800000 ms is 2 days and shows as days; one second less gives 1 and goes to the duration
    // format.
    if (days > 1) return StringUtil::format(days) + l_lang->getClientText("DAY_NAME");
    return StringUtil::formatDuration(static_cast<double>(seconds));
}

std::string mailDate(Long createTimeMs) {
    return StringUtil::formatTiemForEnglish(createTimeMs, l_packageDefine->g_language);
}

}  // namespace qf
