/*
 * Forwards reads by sheet and column name to the data proxy, which loads a sheet on its first use.
 * The text and number reads share the raw-cell read and differ in what they make of the cell and
 * of its absence.
 */
#include "script/sheets/Cfg2Profile_Common.h"

#include "script/base/util/Number.h"

namespace qf {

std::optional<std::string_view> Cfg2Profile_Common::getValueByRowKey(std::string_view sheet,
                                                                     const RowKey& key,
                                                                     std::string_view column) const {
    return dataProxy_.getStringByKey(sheet, key, column);
}

std::string_view Cfg2Profile_Common::getStringByRowKey(std::string_view sheet, const RowKey& key,
                                                       std::string_view column,
                                                       std::string_view fallback) const {
    // The fallback goes through the language table just as a cell does, so it may be a language
    // key. A cell that is present but empty is not missing and does not bring in the fallback.
    return dataProxy_.displayText(getValueByRowKey(sheet, key, column).value_or(fallback));
}

double Cfg2Profile_Common::getIntValueByRowKey(std::string_view sheet, const RowKey& key,
                                               std::string_view column, double fallback) const {
    return toNumber(getValueByRowKey(sheet, key, column).value_or("")).value_or(fallback);
}

std::vector<std::string> Cfg2Profile_Common::getKeyList(std::string_view sheet) const {
    return dataProxy_.getKeyList(sheet);
}

std::optional<SheetRow> Cfg2Profile_Common::getTableByRowKey(std::string_view sheet,
                                                             const RowKey& key) const {
    return dataProxy_.getDataByKey(sheet, key);
}

}  // namespace qf
