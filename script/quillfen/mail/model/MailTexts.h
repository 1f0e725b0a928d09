#pragma once

#include <string>
#include <string_view>

#include "script/network/Long.h"

namespace qf {

/// The first line of a text, cut to `characters` with an ellipsis, for a one-line preview.
[[nodiscard]] std::string previewLine(std::string_view text, std::size_t characters);

/// What is left of a mail's life: whole days from two days on ("5 days"), else hours, minutes and seconds,
/// with 24 to 47 hours for one day and some; an expired mail shows "00:00:00".
[[nodiscard]] std::string timeLeftText(Long lastTimeMs);

/// The date and time at which a mail was written, in the display language's order.
[[nodiscard]] std::string mailDate(Long createTimeMs);

}  // namespace qf
