/*
 * Wraps a parsed JSON document in handles that share its ownership. Json::parse puts the document
 * on the heap, and a lookup or listing returns handles that point at values inside it while
 * keeping the whole document alive, so a handle may outlive the one it came from. The readers at
 * the end turn a value into a number or text and give nothing for a kind they can't read.
 */
#include "script/stores/Json.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/OutsideJson.h"
#include "script/base/util/Number.h"

namespace qf {
namespace {

// Maps an empty handle to one shared null value, so the methods below need no pointer check and an
// absent value reads like a JSON null.
const nlohmann::json& valueOf(const std::shared_ptr<const void>& pointer) {
    static const nlohmann::json kAbsent;
    return pointer ? *static_cast<const nlohmann::json*>(pointer.get()) : kAbsent;
}

}  // namespace

// Parses with the order-keeping variant, since a plain nlohmann::json sorts its members by key. In
// {"b":1,"a":"x"} position 0 gives 1 and position 1 gives x.
std::optional<std::string> Json::memberTextAt(std::string_view text, std::size_t position) {
    const auto document = parseOutsideOrderedJson(text);
    if (!document.is_object() || document.size() <= position) return std::nullopt;
    const auto& value = std::next(document.begin(), static_cast<std::ptrdiff_t>(position)).value();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json Json::parse(std::string_view text) {
    auto document = std::make_shared<nlohmann::json>(parseOutsideJson(text));
    return Json{document->is_discarded() ? nullptr : std::move(document)};
}

bool Json::present() const {
    return !valueOf(value_).is_null();
}

bool Json::isSet() const {
    // Only a JSON false fails here: 0 and "" are of another kind than false, so they count as set.
    return present() && valueOf(value_) != false;
}

Json Json::operator[](std::string_view key) const {
    const auto& value = valueOf(value_);
    const auto member = value.find(key);
    // Shares the document's reference count but points at the member. On a value that is no
    // object, find returns end, so the result is absent.
    return member == value.end() ? Json{nullptr} : Json{{value_, &*member}};
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (const auto& value = valueOf(value_); value.is_array()) {
        for (const auto& element : value) {
            elements.push_back(Json{{value_, &element}});
        }
    }
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (const auto& value = valueOf(value_); value.is_object()) {
        for (const auto& member : value.items()) {
            members.emplace_back(member.key(), Json{{value_, &member.value()}});
        }
    }
    return members;
}

std::optional<double> Json::number() const {
    const auto& value = valueOf(value_);
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return toNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int> Json::integer() const {
    const auto value = number();
    return value ? std::optional{floorToInt(*value)} : std::nullopt;
}

std::optional<Long> Json::longValue() const {
    const auto& value = valueOf(value_);
    // Read by the rule of a number in a text: what lies beyond a long, or is held inexactly, is no long.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // Checked before the cast, which would turn a larger value negative.
        if (number > static_cast<std::uint64_t>(std::numeric_limits<Long>::max())) return std::nullopt;
        return static_cast<Long>(number);
    }
    // Holds for unsigned values too, so the unsigned branch has to come first.
    if (value.is_number_integer()) return value.get<Long>();
    if (value.is_number_float()) return exactWholeNumber(value.get<double>());
    if (value.is_string()) return toLong(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> Json::text() const {
    const auto& value = valueOf(value_);
    if (value.is_string()) return value.get<std::string>();
    // Written anew from the stored value, so 1.50 comes back as 1.5.
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

}  // namespace qf
