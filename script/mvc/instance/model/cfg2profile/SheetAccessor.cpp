/*
 * Reads the cells of one named sheet by row key, fetching the sheet only when a cell is first
 * read. The read methods go through findRow(), which calls bind() until the proxy has the sheet.
 * From then on the sheet and the positions of the declared columns are kept, so a read by index
 * needs no look-up by name. The remaining methods ask the proxy at each call.
 */
#include "script/mvc/instance/model/cfg2profile/SheetAccessor.h"

#include <algorithm>
#include <limits>

#include "script/base/util/Number.h"

namespace qf {
namespace {

/// The position of a column that the file lacks: past the end of every row.
constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();

}  // namespace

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
        // A key that is no whole number is left out, so the result can be shorter than the key
        // list.
        if (const auto id = toWholeNumber(key)) ids.push_back(*id);
    }
    std::ranges::sort(ids);
    return ids;
}

std::optional<SheetRow> SheetAccessor::getRowData(const RowKey& key) const {
    return dataProxy_.getDataByKey(name_, key);
}

std::string_view SheetAccessor::textAt(const RowKey& key, std::string_view column) const {
    return dataProxy_.displayText(dataProxy_.getStringByKey(name_, key, column).value_or(""));
}

double SheetAccessor::readNumber(const RowKey& key, std::size_t column) const {
    const Sheet::Row* row = findRow(key);
    // findRow() must run before positions_ is used, because the first successful bind() fills it.
    return row ? sheet_->number(*row, positions_[column]) : 0;
}

double SheetAccessor::readNumber(const RowKey& key, std::string_view column) const {
    const Sheet::Row* row = findRow(key);
    return row ? sheet_->number(*row, column) : 0;
}

std::string_view SheetAccessor::readText(const RowKey& key, std::size_t column) const {
    const Sheet::Row* row = findRow(key);
    const auto cell = row ? sheet_->cell(*row, positions_[column]) : std::nullopt;
    return dataProxy_.displayText(cell.value_or(""));
}

const Sheet::Row* SheetAccessor::findRow(const RowKey& key) const {
    // bind() runs only while there is no sheet, so positions_ is filled once.
    return sheet_ || bind() ? sheet_->findRow(key) : nullptr;
}

bool SheetAccessor::bind() const {
    sheet_ = dataProxy_.getDictionaryByKey(name_);
    if (!sheet_) return false;
    for (const std::string_view column : columns_) {
        // Positions are added only after the sheet is found, so a failed attempt leaves none
        // behind and can be repeated. They keep the order of columns_, which the index given to
        // readNumber() and readText() follows.
        positions_.push_back(sheet_->findColumn(column).value_or(kAbsent));
    }
    return true;
}

}  // namespace qf
