#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/sheets/ClientDataProxy.h"

namespace qf {

/// The one row of Player_initial_role, from which every role starts.
inline constexpr int kInitialRole = 1;

/// Typed reads for a caller that has the sheet and the column only as names.
class Cfg2Profile_Common {
public:
    explicit Cfg2Profile_Common(const ClientDataProxy& dataProxy) : dataProxy_(dataProxy) {}

    /// The raw cell.
    [[nodiscard]] std::optional<std::string_view> getValueByRowKey(std::string_view sheet, const RowKey& key,
                                                                   std::string_view column) const;

    /// The display text of the cell, or of `fallback` when the cell is missing.
    [[nodiscard]] std::string_view getStringByRowKey(std::string_view sheet, const RowKey& key,
                                                     std::string_view column,
                                                     std::string_view fallback = "") const;

    /// The cell as a number, fraction included; `fallback` when it is missing or no number.
    [[nodiscard]] double getIntValueByRowKey(std::string_view sheet, const RowKey& key,
                                             std::string_view column, double fallback = 0) const;

    [[nodiscard]] std::vector<std::string> getKeyList(std::string_view sheet) const;
    [[nodiscard]] std::optional<SheetRow> getTableByRowKey(std::string_view sheet, const RowKey& key) const;

private:
    const ClientDataProxy& dataProxy_;
};

}  // namespace qf
