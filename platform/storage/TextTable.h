#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// Texts by key: what the preference and credential stores keep.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// A JSON object of texts. Invalid UTF-8 becomes the replacement character.
[[nodiscard]] std::string serialize(const TextTable& table);

/// Nothing unless `json` is an object of texts.
[[nodiscard]] std::optional<TextTable> parseTextTable(std::string_view json);

}  // namespace qf
