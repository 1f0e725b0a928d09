/*
 * Checks the nesting before parsing, so text that is too deep never reaches the parser; one
 * template serves both document types.
 */
#include "platform/core/OutsideJson.h"

#include <nlohmann/json.hpp>

namespace qf {
namespace {

template <class Document>
Document parseWithin(std::string_view text) {
    if (!jsonNestsWithin(text)) return Document(Document::value_t::discarded);
    // The false turns parse exceptions off.
    return Document::parse(text, nullptr, false);
}

}  // namespace

nlohmann::json parseOutsideJson(std::string_view text) {
    return parseWithin<nlohmann::json>(text);
}

nlohmann::ordered_json parseOutsideOrderedJson(std::string_view text) {
    return parseWithin<nlohmann::ordered_json>(text);
}

}  // namespace qf
