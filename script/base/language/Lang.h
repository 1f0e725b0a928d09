#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/StringMap.h"
#include "script/base/util/StringUtil.h"

namespace qf {

/// Every text that the player reads.
///
/// The table is a data file, so that an update can replace it, and is read on first use. It is UTF-8 with one
/// entry a line: the key, a tab, and the text with \n, \t and \\ escaped.
class Lang {
public:
    static constexpr std::string_view kTablePath = "language/LangAuto.txt";

    Lang() = default;

    /// Takes the table from `tableText` in place of the file.
    explicit Lang(std::string_view tableText);

    /// The entry itself, valid as long as the table; null when there is none.
    [[nodiscard]] const std::string* find(std::string_view key) const;

    /// The text of a sheet cell: the table's entry, or the key itself when there is none.
    [[nodiscard]] std::string getText(std::string_view key) const;

    /// A text of the client's own, with {0}, {1}... filled by texts or numbers.
    /// A missing one is reported and shows as its bare key.
    template <class... Args>
    [[nodiscard]] std::string getClientText(std::string_view shortKey, const Args&... args) const {
        return fillClientText(shortKey, std::array<TextArgument, sizeof...(Args)>{TextArgument{args}...});
    }

private:
    [[nodiscard]] std::string fillClientText(std::string_view shortKey,
                                             std::span<const TextArgument> args) const;

    mutable std::optional<StringMap<std::string>> langTable_;
};

inline Lang* l_lang = nullptr;

/// The text without the "##" markers that layouts may put around theirs.
[[nodiscard]] std::string removeTextMarkers(std::string_view text);

}  // namespace qf
