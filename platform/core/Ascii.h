#pragma once

#include <string_view>

// Unlike those of <cctype>, these do not depend on the locale, and take any byte.

namespace qf {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

[[nodiscard]] constexpr bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

[[nodiscard]] constexpr bool isLetterOrDigit(char32_t c) {
    return isLetter(c) || isDigit(c);
}

/// The text without the white space around it.
[[nodiscard]] constexpr std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

}  // namespace qf
