#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qf {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that can be searched with a string_view, without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

/// The value that a short, fixed table pairs with a word.
template <class Value, std::size_t Count>
[[nodiscard]] constexpr std::optional<Value> lookUp(const std::pair<std::string_view, Value> (&table)[Count],
                                                    std::string_view word) {
    for (const auto& [key, value] : table) {
        if (key == word) return value;
    }
    return std::nullopt;
}

}  // namespace qf
