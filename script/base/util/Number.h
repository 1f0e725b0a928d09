#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The one way in which numbers become texts, texts become numbers, and fractions become integers.
namespace qf {

/// The server and the sheets count times in milliseconds.
inline constexpr int kMillisPerSecond = 1000;

/// 2^53: a double holds every whole number below it exactly, and rounds some of those above it.
inline constexpr double kExactWholeLimit = 9007199254740992.0;

/// Up to 14 significant digits and no trailing zeros: 5 prints as "5". Not for 64-bit identifiers.
[[nodiscard]] std::string numberText(double value);

/// Reads a decimal number with optional sign, fraction and exponent, or a "0x" number, with white space
/// around it. Anything else, and anything that is not finite, is no number.
[[nodiscard]] std::optional<double> toNumber(std::string_view text);

/// A whole number as a text spells it exactly: decimal digits or a "0x" number with an optional sign, or a
/// fraction or an exponent whose value is whole and below 2^53, where a double still holds it exactly. A
/// larger number in such a form, a fraction, and a number beyond 64 bits are no number: nothing that enters
/// here has passed through a double.
[[nodiscard]] std::optional<std::int64_t> toInt64(std::string_view text);

/// The whole number that a double holds exactly: one below 2^53 without a fraction; nothing for any other.
/// toInt64 reads fractions and exponents by it, and a JSON number that is no integer too.
[[nodiscard]] std::optional<std::int64_t> exactWholeNumber(double value);

/// The one reading of a whole number that comes inside a text from the server, a sheet or a stored file: the
/// number of toInt64, when it lies from `first` to `last`, which are the ends of the type unless given.
template <std::signed_integral Integer>
[[nodiscard]] std::optional<Integer> toInteger(
    std::string_view text, std::type_identity_t<Integer> first = std::numeric_limits<Integer>::min(),
    std::type_identity_t<Integer> last = std::numeric_limits<Integer>::max()) {
    const auto number = toInt64(text);
    if (!number || *number < first || *number > last) return std::nullopt;
    return static_cast<Integer>(*number);
}

/// A count or an amount, which is never below 0.
template <std::signed_integral Integer>
[[nodiscard]] std::optional<Integer> toCount(std::string_view text) {
    return toInteger<Integer>(text, 0);
}

/// An identifier or a position, which counts from 1.
template <std::signed_integral Integer>
[[nodiscard]] std::optional<Integer> toId(std::string_view text) {
    return toInteger<Integer>(text, 1);
}

/// Like toInteger, for an int.
[[nodiscard]] std::optional<int> toWholeNumber(std::string_view text);

/// The greatest whole number not above `value`, kept within the type's range. NaN gives 0.
[[nodiscard]] int floorToInt(double value);
[[nodiscard]] std::int64_t floorToInt64(double value);

/// The floored remainder, which takes the sign of the divisor. A divisor of 0 gives 0.
[[nodiscard]] double floorMod(double value, double divisor);
[[nodiscard]] int floorMod(int value, int divisor);

/// a + b, held at the ends of the type where it would overflow: for times and amounts that a server may send
/// at any size.
template <std::integral Integer>
[[nodiscard]] constexpr Integer addSaturating(Integer a, Integer b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// `value` when it lies from `first` to `last`, otherwise nothing: for a level, an index or a row number that
/// comes from outside, checked where it enters, so that no row built on it can overflow or name a row that is
/// not there.
template <std::integral Integer>
[[nodiscard]] constexpr std::optional<Integer> withinRange(Integer value, std::type_identity_t<Integer> first,
                                                           std::type_identity_t<Integer> last) {
    if (value < first || value > last) return std::nullopt;
    return value;
}

/// The quotient, or 0 when the divisor is 0, as one from a sheet or from the server can be.
[[nodiscard]] constexpr double divideOrZero(double value, double divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

/// A bar's percentage of `part` in `whole`: an empty bar when the whole is 0 or less.
[[nodiscard]] constexpr double barPercent(double part, double whole) {
    return whole > 0 ? part * 100 / whole : 0;
}

/// The number behind an enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
[[nodiscard]] constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

}  // namespace qf
