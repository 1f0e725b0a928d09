/*
 * Measures a notice in bytes, not characters: 100 fit, 101 are too long.
 */
#include "script/rules/union/League.h"

namespace qf {

NoticeCheck checkNotice(std::string_view text) {
    if (text.empty()) return NoticeCheck::Empty;
    return text.size() > kNoticeBytes ? NoticeCheck::TooLong : NoticeCheck::Fits;
}

}  // namespace qf
