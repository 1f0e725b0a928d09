/*
 * Takes a file's text apart once and then serves its cells as views into that text. The
 * constructor notes where each cell begins, maps the header's names to column positions, and files
 * every other row under its key, in the number map or the text map as RowKey decides. The text
 * keys of these maps are views too, so text_ must not change once the sheet is built.
 */
#include "script/sheets/Sheet.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qf {
namespace {

constexpr char kRowSeparator = '#';
constexpr char kCellSeparator = '@';

constexpr bool isSeparator(char byte) {
    return byte == kRowSeparator || byte == kCellSeparator;
}

}  // namespace

std::unique_ptr<Sheet> Sheet::parse(std::string text) {
    if (text.find(kRowSeparator) == std::string::npos) return nullptr;
    // Where a cell begins is held in 32 bits.
    if (text.size() >= std::numeric_limits<CellStart>::max()) return nullptr;
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<Sheet>(new Sheet(std::move(text)));
}

Sheet::Sheet(std::string text) : text_(std::move(text)) {
    const std::vector<Row> fileRows = splitCells();
    // The header's cells come first in the file, so here a column's position is also its cell
    // index.
    for (std::size_t column = 0; column < fileRows.front().cellCount; ++column) {
        columns_[cellAt(column)] = column;
    }
    rows_.reserve(fileRows.size());
    rowsByNumber_.reserve(fileRows.size());
    std::for_each(fileRows.begin() + 1, fileRows.end(), [this](const Row& row) { addRow(row); });
}

std::vector<Sheet::Row> Sheet::splitCells() {
    // One entry for each separator, one for the first cell and one for the end of the text:
    // "a@b#1@2" has three separators and gets the five entries 0, 2, 4, 6 and 8.
    cellStarts_.reserve(static_cast<std::size_t>(std::ranges::count_if(text_, isSeparator)) + 2);
    cellStarts_.push_back(0);

    std::vector<Row> fileRows;
    std::size_t firstCell = 0;
    const std::string_view text = text_;
    // The end of the text ends the last row, as a separator would.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isSeparator(text[at])) continue;
        // The size check in parse keeps this sum within 32 bits, even at the end of the text.
        cellStarts_.push_back(static_cast<CellStart>(at + 1));
        if (at < text.size() && text[at] != kRowSeparator) continue;
        // The entry just added is where the next row would begin, so its index counts the cells so
        // far. In "a@b#1@2" the rows are cells 0 to 1 and 2 to 3. A text that ends in "#" gives
        // one more row, with a single empty cell.
        const std::size_t nextCell = cellStarts_.size() - 1;
        fileRows.push_back({firstCell, nextCell - firstCell});
        firstCell = nextCell;
    }
    return fileRows;
}

void Sheet::addRow(const Row& row) {
    const RowKey key = keyOf(row);
    // try_emplace offers the next free position but leaves a known key's position as it is, so a
    // result equal to rows_.size() means that the key is new.
    const std::size_t position = key.number()
                                     ? rowsByNumber_.try_emplace(*key.number(), rows_.size()).first->second
                                     : rowsByText_.try_emplace(*key.text(), rows_.size()).first->second;
    if (position == rows_.size()) {
        rows_.push_back(row);
    } else {
        // A repeated key takes over the place of the earlier row, so positions already in the maps
        // stay right.
        rows_[position] = row;
    }
}

std::optional<std::size_t> Sheet::findColumn(std::string_view name) const {
    const auto found = columns_.find(name);
    if (found == columns_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string_view> Sheet::cell(const Row& row, std::size_t column) const {
    // Without this check, a column beyond a short row would read a cell of the next row.
    if (column >= row.cellCount) return std::nullopt;
    return cellAt(row.firstCell + column);
}

std::optional<std::string_view> Sheet::cell(const Row& row, std::string_view column) const {
    const auto position = findColumn(column);
    return position ? cell(row, *position) : std::nullopt;
}

std::string_view Sheet::cellAt(std::size_t index) const {
    // The length leaves out the separator: with entries 2 and 4 the cell is one byte long. The
    // index must be that of a real cell, since the entry after it is read too.
    return {text_.data() + cellStarts_[index], cellStarts_[index + 1] - cellStarts_[index] - 1};
}

}  // namespace qf
