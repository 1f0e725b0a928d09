/*
 * Converts a Long to its text and back, choosing between decimal and hexadecimal by size.
 */
#include "script/network/Long.h"

#include <fmt/core.h>

#include "platform/core/ParseExactly.h"

namespace qf {
namespace {

constexpr std::size_t kHexDigits = 16;

}  // namespace

std::string longText(Long value) {
    if (value >= 0 && value < kFirstOpaqueLong) return std::to_string(value);
    return fmt::format("{:016X}", static_cast<std::uint64_t>(value));
}

std::optional<Long> toLong(std::string_view text) {
    const auto decimal = parseExactly<Long>(text);
    if (text.size() != kHexDigits) return decimal;
    // Opaque values from kFirstOpaqueLong up to 0x0FFFFFFFFFFFFFFF start with a zero in hex, which
    // longText's decimals of this length never do.
    if (decimal && *decimal < kFirstOpaqueLong && text.front() != '0') return decimal;
    return parseExactly<std::uint64_t>(text, kHexadecimal);
}

}  // namespace qf
