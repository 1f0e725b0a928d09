/*
 * Splits a text once into rows at '#' and cells at '@', then answers look-ups by row key and by
 * column name or position. The first row names the columns, and the rows after it are indexed by
 * their keys. Rows and cells are kept as positions into the one text, and cellAt() turns a
 * position into a view of it, so a view lasts no longer than the sheet. A cell is parsed as a
 * number when it is first read as one, and the result is cached.
 */
#include "script/mvc/instance/model/cfg2profile/Sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "script/base/util/Number.h"

namespace qf {
namespace {

constexpr char kRowSeparator = '#';
constexpr char kCellSeparator = '@';

// A cell never reads as either of these, so they can mark the entries of the number cache.
constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();
constexpr double kNoNumber = std::numeric_limits<double>::infinity();

constexpr bool isSeparator(char byte) {
    return byte == kRowSeparator || byte == kCellSeparator;
}

template <class Map, class Key>
std::optional<std::size_t> positionIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::unique_ptr<Sheet> Sheet::parse(std::string text) {
    if (text.find(kRowSeparator) == std::string::npos) return nullptr;
    return std::unique_ptr<Sheet>(new Sheet(std::move(text)));
}

Sheet::Sheet(std::string text) : text_(std::move(text)) {
    // This has to come first: the column names, the row keys and the size of the number cache all
    // rest on the cell starts that it fills. It gives at least one row, so front() is valid.
    const std::vector<Row> fileRows = splitCells();
    for (std::size_t column = 0; column < fileRows.front().cellCount; ++column) {
        // A column name that occurs twice leads to its last position.
        columns_[cellAt(column)] = column;
    }
    rows_.reserve(fileRows.size());
    rowsByNumber_.reserve(fileRows.size());
    std::for_each(fileRows.begin() + 1, fileRows.end(), [this](const Row& row) { addRow(row); });
    numbers_.assign(cellStarts_.size(), kUnread);
}

// For "id@name#1@Ann" the cell starts become 0, 3, 8, 10 and 14, and the rows {0, 2} and {2, 2}.
// The last start belongs to no cell; it marks where "Ann" ends.
std::vector<Sheet::Row> Sheet::splitCells() {
    text_ += kRowSeparator;  // The last row now ends like every other.
    cellStarts_.reserve(static_cast<std::size_t>(std::ranges::count_if(text_, isSeparator)) + 1);
    cellStarts_.push_back(0);

    std::vector<Row> fileRows;
    std::size_t firstCell = 0;
    const std::string_view text = text_;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isSeparator(text[at])) continue;
        cellStarts_.push_back(at + 1);
        if (text[at] != kRowSeparator) continue;
        const std::size_t nextCell = cellStarts_.size() - 1;
        fileRows.push_back({firstCell, nextCell - firstCell});
        firstCell = nextCell;
    }
    return fileRows;
}

void Sheet::addRow(const Row& row) {
    const RowKey key = keyOf(row);
    // A new key gets the position rows_.size() and its row is appended. A repeated key keeps its
    // old position, where the later row replaces the earlier one.
    const std::size_t position = key.number()
                                     ? rowsByNumber_.try_emplace(*key.number(), rows_.size()).first->second
                                     : rowsByText_.try_emplace(*key.text(), rows_.size()).first->second;
    if (position == rows_.size()) {
        rows_.push_back(row);
    } else {
        rows_[position] = row;
    }
}

const Sheet::Row* Sheet::findRow(const RowKey& key) const {
    std::optional<std::size_t> position;
    if (key.number()) {
        position = positionIn(rowsByNumber_, *key.number());
    } else if (key.text()) {
        position = positionIn(rowsByText_, *key.text());
    }
    return position ? &rows_[*position] : nullptr;
}

std::optional<std::size_t> Sheet::findColumn(std::string_view name) const {
    return positionIn(columns_, name);
}

std::optional<std::string_view> Sheet::cell(const Row& row, std::size_t column) const {
    // A row may have fewer cells than the header; without this check the index would run on into
    // the next row.
    if (column >= row.cellCount) return std::nullopt;
    return cellAt(row.firstCell + column);
}

std::optional<std::string_view> Sheet::cell(const Row& row, std::string_view column) const {
    const auto position = findColumn(column);
    return position ? cell(row, *position) : std::nullopt;
}

double Sheet::number(const Row& row, std::size_t column, double fallback) const {
    if (column >= row.cellCount) return fallback;
    double& value = numbers_[row.firstCell + column];
    // Text that is no number is cached as infinity, so it too is parsed only once. The fallback is
    // never stored, because each caller may pass another.
    if (std::isnan(value)) value = toNumber(cellAt(row.firstCell + column)).value_or(kNoNumber);
    return value == kNoNumber ? fallback : value;
}

double Sheet::number(const Row& row, std::string_view column, double fallback) const {
    const auto position = findColumn(column);
    return position ? number(row, *position, fallback) : fallback;
}

std::string_view Sheet::cellAt(std::size_t index) const {
    // The next start lies just past this cell's separator, hence the 1: from 10 to 14 is a cell of
    // 3 bytes.
    return {text_.data() + cellStarts_[index], cellStarts_[index + 1] - cellStarts_[index] - 1};
}

}  // namespace qf
