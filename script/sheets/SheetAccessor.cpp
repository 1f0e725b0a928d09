/*
 * Reads cells by row key and column index and keeps each converted value, so that a repeated read
 * skips the parsing and the language lookup. A read finds the row, binding the sheet if need be,
 * then takes the row's slot in that column's array and fills it if it is still marked unread. The
 * sheet pointer and the arrays are mutable, so const reads write to them. Reads by column name
 * skip the arrays and work from the raw cell.
 */
#include "script/sheets/SheetAccessor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "script/base/util/Number.h"

namespace qf {

SheetAccessor::SheetAccessor(const ClientDataProxy& dataProxy, std::string_view name,
                             std::span<const std::string_view> columns)
    : dataProxy_(dataProxy), name_(name), columns_(columns) {}

SheetAccessor::~SheetAccessor() = default;

std::vector<std::string> SheetAccessor::getKeyList() const {
    return dataProxy_.getKeyList(name_);
}

std::vector<int> SheetAccessor::sortedIds() const {
    std::vector<int> ids;
    for (const std::string& key : getKeyList()) {
        if (const auto id = toWholeNumber(key)) ids.push_back(*id);
    }
    std::ranges::sort(ids);
    return ids;
}

bool SheetAccessor::hasRow(const RowKey& key) const {
    return findRow(key) != nullptr;
}

bool SheetAccessor::holdsNothing() const {
    // A failed bind settles the answer before the null sheet is touched. The failure is not
    // remembered, so the next call tries to load the sheet again.
    return !(sheet_ || bind()) || sheet_->rows().empty();
}

std::optional<SheetRow> SheetAccessor::getRowData(const RowKey& key) const {
    return dataProxy_.getDataByKey(name_, key);
}

std::string_view SheetAccessor::textAt(const RowKey& key, std::string_view column) const {
    return dataProxy_.displayText(rawCell(key, column));
}

double SheetAccessor::readNumber(const RowKey& key, std::size_t column) const {
    const Sheet::Row* row = findRow(key);
    if (!row) return 0;
    double& number = slotOf(numbers_, *row, column, std::numeric_limits<double>::quiet_NaN());
    // NaN equals nothing, itself included, so only isnan can recognise an unread slot. A cell that
    // holds no number is kept as 0 and not parsed again.
    if (std::isnan(number)) [[unlikely]]
        number = toNumber(rawCell(key, columns_[column])).value_or(0);
    return number;
}

std::string_view SheetAccessor::readText(const RowKey& key, std::size_t column) const {
    const Sheet::Row* row = findRow(key);
    if (!row) return "";
    std::string_view& text = slotOf(texts_, *row, column, std::string_view{});
    // The test is for a null pointer and not for an empty text: a view of an empty cell still
    // points into the sheet, so it counts as read.
    if (text.data() == nullptr) [[unlikely]]
        text = textAt(key, columns_[column]);
    return text;
}

bool SheetAccessor::bind() const {
    sheet_ = dataProxy_.getDictionaryByKey(name_);
    if (!sheet_) return false;
    // Each column starts with an empty array, which slotOf sizes on the first read. Callers bind
    // only while sheet_ is null, so kept values are not wiped later.
    numbers_.assign(columns_.size(), {});
    texts_.assign(columns_.size(), {});
    return true;
}

const Sheet::Row* SheetAccessor::findRow(const RowKey& key) const {
    return sheet_ || bind() ? sheet_->findRow(key) : nullptr;
}

template <typename Value>
Value& SheetAccessor::slotOf(std::vector<std::vector<Value>>& columns, const Sheet::Row& row,
                             std::size_t column, Value unread) const {
    const std::vector<Sheet::Row>& rows = sheet_->rows();
    std::vector<Value>& values = columns[column];
    // The row passed in proves that the sheet has rows, so an empty array can only mean a column
    // not yet read.
    if (values.empty()) [[unlikely]]
        values.assign(rows.size(), unread);
    // The row's index is its distance from the first row, so the reference must be to an element
    // of rows() itself; a copy of the row would give a meaningless index.
    return values[static_cast<std::size_t>(&row - rows.data())];
}

std::string_view SheetAccessor::rawCell(const RowKey& key, std::string_view column) const {
    const Sheet::Row* row = findRow(key);
    return row ? sheet_->cell(*row, column).value_or("") : "";
}

}  // namespace qf
