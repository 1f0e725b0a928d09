#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/sheets/RowKey.h"

namespace qf {

/// One loaded sheet, raw: no cell has passed through the language table.
///
/// In the file "#" separates rows and "@" cells; nothing is quoted, escaped or trimmed. The first row names
/// the columns and the first cell of every other row is its key. Of two rows or columns with one name, the
/// later wins. Views of cells stay valid as long as the sheet.
class Sheet {
public:
    /// A run of cells. It may be shorter or longer than the header.
    struct Row {
        std::size_t firstCell{};
        std::size_t cellCount{};
    };

    /// Null when the text holds no "#", and so no sheet.
    [[nodiscard]] static std::unique_ptr<Sheet> parse(std::string text);

    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    /// One row for each key, the empty key included, in the order in which the keys first occur.
    [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }
    /// One of `rows()`, or null. It is inline because every read begins here.
    [[nodiscard]] const Row* findRow(const RowKey& key) const {
        if (key.number()) return rowIn(rowsByNumber_, *key.number());
        return key.text() ? rowIn(rowsByText_, *key.text()) : nullptr;
    }
    [[nodiscard]] std::string_view keyOf(const Row& row) const { return cellAt(row.firstCell); }

    /// The column's position, from 0.
    [[nodiscard]] std::optional<std::size_t> findColumn(std::string_view name) const;

    /// Nothing when the row ends before the column, or the sheet has no such column.
    [[nodiscard]] std::optional<std::string_view> cell(const Row& row, std::size_t column) const;
    [[nodiscard]] std::optional<std::string_view> cell(const Row& row, std::string_view column) const;

private:
    explicit Sheet(std::string text);

    template <class Key>
    const Row* rowIn(const std::unordered_map<Key, std::size_t>& positions, const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &rows_[found->second];
    }

    /// Fills `cellStarts_` and returns every row of the file, the header first.
    std::vector<Row> splitCells();
    void addRow(const Row& row);
    [[nodiscard]] std::string_view cellAt(std::size_t index) const;

    /// A sheet has many thousands of cells, so where each begins is held in half the usual width.
    using CellStart = std::uint32_t;

    std::string text_;
    /// Where each cell begins, and one entry more, so that a cell ends one byte before the next entry.
    std::vector<CellStart> cellStarts_;
    std::vector<Row> rows_;
    std::unordered_map<std::string_view, std::size_t> columns_;
    std::unordered_map<std::int64_t, std::size_t> rowsByNumber_;
    std::unordered_map<std::string_view, std::size_t> rowsByText_;
};

}  // namespace qf
