#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace qf {

inline constexpr int kHexadecimal = 16;

/// The number that the whole text spells, as std::from_chars reads it, in the base or format if one is given.
template <class Number, class... Notation>
[[nodiscard]] std::optional<Number> parseExactly(std::string_view text, Notation... notation) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number, notation...);
    if (error != std::errc{} || stop != text.end()) return std::nullopt;
    return number;
}

}  // namespace qf
