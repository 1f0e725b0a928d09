#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/base/util/Number.h"

namespace qf {

/// The value of a placeholder: a text, a whole number (printed exactly) or a fraction.
class TextArgument {
public:
    template <std::convertible_to<std::string_view> Text>
    TextArgument(const Text& text) : text_(std::string_view{text}) {}
    TextArgument(std::integral auto number) : text_(std::to_string(number)) {}
    TextArgument(double number) : text_(numberText(number)) {}

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace qf

namespace qf::StringUtil {

/// Keeps empty pieces, except that a last piece which is empty or all spaces is dropped.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);

/// The text without the white space at its end.
[[nodiscard]] std::string trimEnd(std::string_view text);
/// The text without the white space at either end, as a pasted code often has.
[[nodiscard]] std::string trim(std::string_view text);

/// Replaces every `from`, scanning from the left; what is put in is not scanned again.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Fills {0}, {1}... one after the other, so a value that holds "{1}" is filled by the next value.
/// {0:day|days} is the word that agrees with the count in {0}: the first for one, the second for any other,
/// so that a text reads "Login streak: {0} {0:day|days}". A placeholder without a value shows as
/// kUnfilledField, never as itself; it and one filled with an empty text are reported as missing content.
inline constexpr std::string_view kUnfilledField = "?";
[[nodiscard]] std::string getReplacedText(std::string_view text, std::span<const TextArgument> values);
[[nodiscard]] inline std::string getReplacedText(std::string_view text,
                                                 std::initializer_list<TextArgument> values) {
    return getReplacedText(text, std::span{values});
}

/// The integer part as decimal digits, exact for every 64-bit identifier.
[[nodiscard]] std::string format(std::integral auto number) {
    return std::to_string(number);
}
[[nodiscard]] std::string format(double number);

/// An amount in the one short form of every screen: whole up to 99999, then "124.5k", "1.2m" or "1.5b",
/// with no ".0" ("100k", "10m").
[[nodiscard]] std::string shortNumber(double value);

/// A place in the one form of every screen: "x:50 y:15 z:9", or "x:50 y:15" for a galaxy.
[[nodiscard]] std::string coordinates(std::int64_t x, std::int64_t y);
[[nodiscard]] std::string coordinates(std::int64_t x, std::int64_t y, std::int64_t z);
/// The same for the parts as a report's text holds them.
[[nodiscard]] std::string coordinates(std::string_view x, std::string_view y, std::string_view z);

/// "01:02:05". Hours are not split into days; a negative duration counts as 0.
[[nodiscard]] std::string formatDuration(double seconds);

/// Like formatDuration, without the hours while there are none: "01:05".
[[nodiscard]] std::string formatShortDuration(double seconds);
/// The same text, in place of what `into` held, for a clock that writes one every second.
void writeShortDuration(double seconds, std::string& into);

/// Local date and time, month first: "12/20/26 18:44:47".
[[nodiscard]] std::string dateAndTime(std::int64_t unixMillis);

/// Like dateAndTime for the display language "en"; for any other, year first: "26/12/20/ 18:44:47".
[[nodiscard]] std::string formatTiemForEnglish(std::int64_t unixMillis, std::string_view language);

/// The part before the first `separator`, or the whole text when it has none.
[[nodiscard]] std::string getInterceptString(std::string_view text, std::string_view separator);

/// Whether a text from outside can be put into a file name: it holds no slash of either kind, and no "..".
[[nodiscard]] bool isPlainFileName(std::string_view text);

/// A value for a URL query: letters, digits, "." and "-" stay, a space is "+", any other byte is %XX.
[[nodiscard]] std::string encodeURI(std::string_view text);

}  // namespace qf::StringUtil
