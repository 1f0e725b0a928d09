/*
 * Sorts a row key into a whole number or a text, so that 7 and "7" lead to the same row while "07"
 * stays a text.
 */
#include "script/mvc/instance/model/cfg2profile/RowKey.h"

#include <charconv>

#include "script/base/util/Number.h"

namespace qf {
namespace {

/// The number that prints as exactly this text.
std::optional<std::int64_t> plainDecimal(std::string_view text) {
    // A number never prints as "007", "-05" or "-0", so these stay text; "12a", "+5" and the empty
    // text are turned away by the parse below.
    if (text != "0" && (text.starts_with('0') || text.starts_with("-0"))) return std::nullopt;
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

RowKey::RowKey(double number) {
    const std::int64_t whole = floorToInt64(number);
    // 2.5 floors to 2, which differs, so a key with a fraction gets no number.
    if (static_cast<double>(whole) == number) number_ = whole;
}

RowKey::RowKey(std::string_view text) : number_(plainDecimal(text)) {
    if (!number_) text_ = text;
}

}  // namespace qf
