/*
 * Converts between a text table and indented JSON, refusing input of any other shape.
 */
#include "platform/storage/TextTable.h"

#include <nlohmann/json.hpp>

namespace qf {

std::string serialize(const TextTable& table) {
    constexpr int kIndent = 2;
    // With the default handler, dump would throw on invalid UTF-8.
    return nlohmann::json(table).dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::optional<TextTable> parseTextTable(std::string_view json) {
    // Malformed input gives a discarded value instead of an exception, and that is no object.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    TextTable table;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) return std::nullopt;
        table[key] = value.get<std::string>();
    }
    return table;
}

}  // namespace qf
