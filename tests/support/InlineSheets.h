#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Published.h"
#include "platform/core/StringMap.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf::test {

/// Publishes an `l_cfg2profile` that holds only the sheets a test gives it. Give each before its first row is
/// read.
///
///     InlineSheets sheets;
///     sheets.add("Shop_Shop", "id@Item_ID@Sale_Price"
///                             "#1@300001@50");
class InlineSheets {
public:
    InlineSheets();

    void add(std::string_view sheet, std::string content);
    /// Adds an entry to the language table that text cells pass through.
    void addText(std::string key, std::string text);

    /// The path of every file that was asked for, in order.
    [[nodiscard]] const std::vector<std::string>& reads() const { return reads_; }

private:
    std::optional<std::string> read(const std::string& path);
    [[nodiscard]] std::optional<std::string_view> findText(std::string_view key) const;

    StringMap<std::string> files_;
    StringMap<std::string> texts_;
    std::vector<std::string> reads_;
    Published<Cfg2Profile> registry_;
};

}  // namespace qf::test
