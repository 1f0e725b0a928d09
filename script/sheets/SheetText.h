#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "script/base/util/StringUtil.h"

namespace qf {

/// A text of the client-language sheet, with {0}, {1}... filled in. Empty when the sheet lacks the key.
[[nodiscard]] std::string sheetText(std::string_view key, std::initializer_list<TextArgument> values = {});

}  // namespace qf
