#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qf {

/// Names a row by number or by text: 1001, 1001.0 and "1001" are one row, "01001" is another.
/// Only for passing as an argument, since it does not own its text.
class RowKey {
public:
    template <class Whole>
    requires std::integral<Whole> || std::is_enum_v<Whole> RowKey(Whole number)
        : number_(static_cast<std::int64_t>(number)) {}

    /// Lets one sheet's cell name another's row. A fraction names no row.
    RowKey(double number);
    RowKey(std::string_view text);
    RowKey(const char* text) : RowKey(std::string_view(text)) {}
    RowKey(const std::string& text) : RowKey(std::string_view(text)) {}

    /// Set when the key is a whole number, or the plain decimal text of one.
    [[nodiscard]] const std::optional<std::int64_t>& number() const { return number_; }
    /// Set for any other text.
    [[nodiscard]] const std::optional<std::string_view>& text() const { return text_; }

private:
    std::optional<std::int64_t> number_;
    std::optional<std::string_view> text_;
};

}  // namespace qf
