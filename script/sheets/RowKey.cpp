/*
 * Settles for each key whether it is a number or a text, so that equal keys of different types
 * meet in the same lookup map.
 */
#include "script/sheets/RowKey.h"

#include "platform/core/ParseExactly.h"
#include "script/base/util/Number.h"

namespace qf {
namespace {

/// The number that prints as exactly this text.
std::optional<std::int64_t> plainDecimal(std::string_view text) {
    // "007", "-05" and "-0" stay texts, since the number read from them would print differently.
    if (text != "0" && (text.starts_with('0') || text.starts_with("-0"))) return std::nullopt;
    return parseExactly<std::int64_t>(text);
}

}  // namespace

RowKey::RowKey(double number) {
    const std::int64_t whole = floorToInt64(number);
    // 2.5 floors to 2, which differs, so neither number nor text is set and findRow returns null.
    if (static_cast<double>(whole) == number) number_ = whole;
}

RowKey::RowKey(std::string_view text) : number_(plainDecimal(text)) {
    if (!number_) text_ = text;
}

}  // namespace qf
