#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StringMap.h"
#include "script/sheets/RowKey.h"
#include "script/sheets/Sheet.h"
#include "script/sheets/SheetRow.h"

namespace qf {

/// The whole content of a file such as "config/Shop_Shop.txt", or nothing when there is none.
using FileLookup = std::function<std::optional<std::string>(const std::string& path)>;

/// Loads each sheet on its first use and keeps it. A sheet that cannot be loaded has no rows, is not
/// reported, and is sought again on the next access.
class ClientDataProxy {
public:
    ClientDataProxy(FileLookup readFile, TextLookup findText);
    ClientDataProxy(const ClientDataProxy&) = delete;
    ClientDataProxy& operator=(const ClientDataProxy&) = delete;
    ~ClientDataProxy();

    /// The raw sheet, or null.
    [[nodiscard]] const Sheet* getDictionaryByKey(std::string_view sheet) const;

    /// Every key but the empty one, in file order.
    [[nodiscard]] std::vector<std::string> getKeyList(std::string_view sheet) const;

    /// The raw cell.
    [[nodiscard]] std::optional<std::string_view> getStringByKey(std::string_view sheet, const RowKey& key,
                                                                 std::string_view column) const;

    [[nodiscard]] std::optional<SheetRow> getDataByKey(std::string_view sheet, const RowKey& key) const;

    /// A cell passed through the language table.
    [[nodiscard]] std::string_view displayText(std::string_view cell) const {
        return qf::displayText(cell, findText_);
    }

private:
    FileLookup readFile_;
    TextLookup findText_;
    mutable StringMap<std::unique_ptr<Sheet>> dictionary_;
};

}  // namespace qf
