/*
 * Parses, prints and rounds numbers without keeping any state. Text takes one of two routes:
 * toNumber reads a double, while toInt64 reads plain digits as an unsigned magnitude and falls
 * back on toNumber, through toWholeDouble and exactWholeNumber, for other decimal spellings. A
 * failed parse gives nullopt, whereas floorTo clamps to the range of its type.
 */
#include "script/base/util/Number.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Ascii.h"
#include "platform/core/ParseExactly.h"

namespace qf {
namespace {

template <class Integer>
Integer floorTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // As a double, the int64_t maximum rounds up to 2^63, so >= also catches that value, which the
    // cast below could not represent.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(std::floor(value));
}

/// Fractions and exponents are read as a double, which holds every whole number below 2^53 exactly.
std::optional<std::int64_t> toWholeDouble(std::string_view text) {
    const auto number = toNumber(text);
    return number ? exactWholeNumber(*number) : std::nullopt;
}

}  // namespace

std::string numberText(double value) {
    return fmt::format("{:.14g}", value == 0 ? 0.0 : value);  // Never "-0".
}

std::optional<double> toNumber(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);
    // A second minus, as in "--5" or "0x-5", is refused here rather than left to the parser.
    if (text.empty() || text.starts_with('-')) return std::nullopt;

    const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto value = parseExactly<double>(text, format);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return negative ? -*value : *value;
}

std::optional<std::int64_t> exactWholeNumber(double value) {
    if (!std::isfinite(value) || std::floor(value) != value || std::abs(value) >= kExactWholeLimit)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> toInt64(std::string_view text) {
    text = trimmed(text);
    std::string_view digits = text;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    const bool hexadecimal = digits.starts_with("0x") || digits.starts_with("0X");
    if (hexadecimal) digits.remove_prefix(2);
    if (digits.empty() || (!isDigit(digits.front()) && !hexadecimal)) return toWholeDouble(text);

    const auto magnitude = parseExactly<std::uint64_t>(digits, hexadecimal ? kHexadecimal : 10);
    // "1e3" is no run of digits, so it is read again as a double and gives 1000. Twenty nines
    // overflow 64 bits and are read again too, but exactWholeNumber refuses them.
    if (!magnitude) return hexadecimal ? std::nullopt : toWholeDouble(text);
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (*magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<std::int64_t>(*magnitude);
    // 2^63 has no positive int64_t to negate, so the minimum is returned directly.
    return *magnitude == kLargest + 1 ? std::numeric_limits<std::int64_t>::min()
                                      : -static_cast<std::int64_t>(*magnitude);
}

std::optional<int> toWholeNumber(std::string_view text) {
    return toInteger<int>(text);
}

int floorToInt(double value) {
    return floorTo<int>(value);
}

std::int64_t floorToInt64(double value) {
    return floorTo<std::int64_t>(value);
}

double floorMod(double value, double divisor) {
    // For -1 and 5 the quotient floors to -1, which gives -1 + 5 = 4.
    return divisor == 0 ? 0 : value - std::floor(value / divisor) * divisor;
}

int floorMod(int value, int divisor) {
    // A double holds each int exactly, and the lowest int with -1 gives 0 here, where % would
    // overflow.
    return floorToInt(floorMod(static_cast<double>(value), static_cast<double>(divisor)));
}

}  // namespace qf
