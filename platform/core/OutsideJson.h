#pragma once

// Includes the JSON library: for source files that use it already, never for headers that screens include.

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/JsonDepth.h"

namespace qf {

/// Reads JSON that came from a server or another program. Broken text, and text that nests deeper than
/// kMostJsonDepth, give a discarded value; nothing throws.
template <class Document = nlohmann::json>
[[nodiscard]] Document parseOutsideJson(std::string_view text) {
    if (!jsonNestsWithin(text)) return Document(Document::value_t::discarded);
    return Document::parse(text, nullptr, false);
}

}  // namespace qf
