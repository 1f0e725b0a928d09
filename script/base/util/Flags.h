#pragma once

#include <string_view>

// Codes that the server writes as one character each, in lists such as "2|1|0". Their enumerations have
// `char` as their type, and the characters as their values.
namespace qf {

/// The character that stands for a flag.
template <class Flag>
[[nodiscard]] constexpr char flagChar(Flag flag) {
    return static_cast<char>(flag);
}

/// Whether an entry of such a list, once split, is that flag.
template <class Flag>
[[nodiscard]] constexpr bool holds(std::string_view entry, Flag flag) {
    return entry.size() == 1 && entry.front() == flagChar(flag);
}

}  // namespace qf
