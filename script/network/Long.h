#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// The protocol's `long`: an identifier, an amount or a time in milliseconds. Never pass it through a double.
using Long = std::int64_t;

/// From here up a `long` is no quantity any more but an opaque identifier, and its text is hexadecimal.
inline constexpr Long kFirstOpaqueLong = Long{31} << 48;

/// Decimal digits below kFirstOpaqueLong; otherwise 16 upper-case hex digits.
[[nodiscard]] std::string longText(Long value);

/// Reads either form back. Sixteen digits that could be either form count as decimal.
[[nodiscard]] std::optional<Long> toLong(std::string_view text);

}  // namespace qf
