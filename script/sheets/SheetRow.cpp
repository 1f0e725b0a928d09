/*
 * Finds a cell by column name and replaces it with its language-table entry, or keeps the raw text
 * where there is none.
 */
#include "script/sheets/SheetRow.h"

namespace qf {

std::string_view displayText(std::string_view cell, const TextLookup& findText) {
    return findText(cell).value_or(cell);
}

std::optional<std::string_view> SheetRow::find(std::string_view column) const {
    const auto cell = sheet_->cell(row_, column);
    if (!cell) return std::nullopt;
    return displayText(*cell, *findText_);
}

}  // namespace qf
