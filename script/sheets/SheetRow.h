#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "script/base/util/Number.h"
#include "script/sheets/Sheet.h"

namespace qf {

/// The language table's entry for a key, or null when it has none. Entries must not change once read.
using TextLookup = std::function<std::optional<std::string_view>(std::string_view key)>;

/// The cell's entry in the language table, or the cell itself when it is no key.
[[nodiscard]] std::string_view displayText(std::string_view cell, const TextLookup& findText);

/// What a numeric cell can be read as.
template <class Number>
concept CellNumber =
    std::same_as<Number, double> || std::same_as<Number, int> || std::same_as<Number, std::int64_t>;

/// A whole type takes the floor, kept within its range.
template <CellNumber Number>
[[nodiscard]] Number cellAs(double value) {
    if constexpr (std::same_as<Number, int>) {
        return floorToInt(value);
    } else if constexpr (std::same_as<Number, std::int64_t>) {
        return floorToInt64(value);
    } else {
        return value;
    }
}

/// A numeric cell's text as `Number`. A 64-bit whole number is read exactly, not through a double, which
/// would round an identifier above 2^53; anything else as `cellAs` does.
template <CellNumber Number>
[[nodiscard]] Number cellNumber(std::string_view cell) {
    if constexpr (std::same_as<Number, std::int64_t>) {
        if (const auto whole = toInt64(cell)) return *whole;
    }
    return cellAs<Number>(toNumber(cell).value_or(0));
}

/// A whole row by column name, with every cell passed through the language table, numeric ones too.
/// It is a view: cheap to copy, and valid as long as the loader.
class SheetRow {
public:
    SheetRow(const Sheet& sheet, const Sheet::Row& row, const TextLookup& findText)
        : sheet_(&sheet), row_(row), findText_(&findText) {}

    /// Nothing when the sheet has no such column or the row ends before it.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view column) const;

    [[nodiscard]] std::string_view text(std::string_view column) const { return find(column).value_or(""); }

    template <CellNumber Number = double>
    [[nodiscard]] Number number(std::string_view column) const {
        return cellNumber<Number>(text(column));
    }

private:
    const Sheet* sheet_;
    Sheet::Row row_;
    const TextLookup* findText_;
};

}  // namespace qf
