#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/JsonDepth.h"

namespace qf {

/// Read JSON that came from a server or another program. Broken text, and text that nests deeper than
/// kMostJsonDepth, give a discarded value; nothing throws.
[[nodiscard]] nlohmann::json parseOutsideJson(std::string_view text);
[[nodiscard]] nlohmann::ordered_json parseOutsideOrderedJson(std::string_view text);

}  // namespace qf
