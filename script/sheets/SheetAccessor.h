#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/sheets/ClientDataProxy.h"

namespace qf {

/// What every generated accessor shares. A missing sheet, row or cell reads as 0 or as the empty text, so a
/// caller that divides by a cell guards against 0. Texts have passed through the language table and stay
/// valid as long as the registry. Once a column has been read, reading it again allocates nothing.
class SheetAccessor {
public:
    SheetAccessor(const SheetAccessor&) = delete;
    SheetAccessor& operator=(const SheetAccessor&) = delete;

    /// Every key but the empty one, in file order.
    [[nodiscard]] std::vector<std::string> getKeyList() const;
    /// The keys that are whole numbers, ascending.
    [[nodiscard]] std::vector<int> sortedIds() const;

    [[nodiscard]] bool hasRow(const RowKey& key) const;
    /// Whether the sheet is missing or has no rows, and so says nothing of which keys there are.
    [[nodiscard]] bool holdsNothing() const;
    [[nodiscard]] std::optional<SheetRow> getRowData(const RowKey& key) const;

    /// Reads by a column name that is put together at run time, such as "item3_Id".
    template <CellNumber Number = double>
    [[nodiscard]] Number numberAt(const RowKey& key, std::string_view column) const {
        return cellNumber<Number>(rawCell(key, column));
    }
    [[nodiscard]] std::string_view textAt(const RowKey& key, std::string_view column) const;

protected:
    /// `name` and `columns` are constants of the generated code, which refers to a column by its index in
    /// them.
    SheetAccessor(const ClientDataProxy& dataProxy, std::string_view name,
                  std::span<const std::string_view> columns);
    ~SheetAccessor();

    /// The kept value of the cell; a 64-bit whole number that a double cannot hold exactly is read from the
    /// text.
    template <CellNumber Number>
    [[nodiscard]] Number readNumber(const RowKey& key, std::size_t column) const {
        const double value = readNumber(key, column);
        if constexpr (std::same_as<Number, std::int64_t>) {
            if (std::abs(value) >= kExactWholeLimit) [[unlikely]]
                return cellNumber<Number>(rawCell(key, columns_[column]));
        }
        return cellAs<Number>(value);
    }
    [[nodiscard]] double readNumber(const RowKey& key, std::size_t column) const;
    [[nodiscard]] std::string_view readText(const RowKey& key, std::size_t column) const;

private:
    /// Loads the sheet and makes room for its values. False when there is no sheet.
    bool bind() const;
    [[nodiscard]] const Sheet::Row* findRow(const RowKey& key) const;
    /// Where the cell's value is kept, in `numbers_` or `texts_`; `unread` until it is worked out.
    template <typename Value>
    [[nodiscard]] Value& slotOf(std::vector<std::vector<Value>>& columns, const Sheet::Row& row,
                                std::size_t column, Value unread) const;
    [[nodiscard]] std::string_view rawCell(const RowKey& key, std::string_view column) const;

    const ClientDataProxy& dataProxy_;
    std::string_view name_;
    std::span<const std::string_view> columns_;
    mutable const Sheet* sheet_ = nullptr;
    // Each value is worked out on its first read and kept. A column takes room for its rows when it is first
    // read, as numbers or as texts (a few of a sheet's columns are read, most of them one way); until then a
    // value is NaN, or null.
    mutable std::vector<std::vector<double>> numbers_;
    mutable std::vector<std::vector<std::string_view>> texts_;
};

}  // namespace qf
