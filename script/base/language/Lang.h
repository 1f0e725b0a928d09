#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    /// The entry itself, valid as long as the table; nothing when there is none.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view key) const;

    /// The text of a sheet cell: the table's entry, or the key itself when there is none.
    [[nodiscard]] std::string getText(std::string_view key) const;

    /// A text of the client's own, with {0}, {1}... filled by texts or numbers.
    /// A missing one is reported and shows as its bare key.
    template <class... Args>
    [[nodiscard]] std::string getClientText(std::string_view shortKey, const Args&... args) const {
        return fillClientText(shortKey, std::array<TextArgument, sizeof...(Args)>{TextArgument{args}...});
    }

    /// The client text for a server's result code, whose key is `keyPrefix` followed by the code. A server
    /// may answer any code: one without a text of its own shows the general text that names it.
    [[nodiscard]] std::string getResultText(std::string_view keyPrefix, const TextArgument& code) const;

private:
    [[nodiscard]] std::string fillClientText(std::string_view shortKey,
                                             std::span<const TextArgument> args) const;

    /// The file's text, with each entry's text unescaped where it lies, and the entries found by their keys
    /// through a table of slots: a few thousand entries take the file and 24 bytes each, not a map's nodes
    /// and two strings.
    struct Table {
        struct Entry {
            std::uint32_t key = 0;
            std::uint32_t keySize = 0;
            std::uint32_t value = 0;
            std::uint32_t valueSize = 0;
        };
        static constexpr std::uint32_t kEmpty = UINT32_MAX;

        explicit Table(std::string fileText);
        [[nodiscard]] std::optional<std::string_view> find(std::string_view key) const;

    private:
        [[nodiscard]] std::string_view keyOf(const Entry& entry) const {
            return std::string_view{text}.substr(entry.key, entry.keySize);
        }
        /// Where the key is, or the empty slot where it would go.
        [[nodiscard]] std::size_t slotFor(std::string_view key) const;

        std::string text;
        std::vector<Entry> entries;
        /// Twice as many as the entries, rounded up to a power of two, each the index of one or kEmpty.
        std::vector<std::uint32_t> slots;
    };
    mutable std::optional<Table> langTable_;
};

inline Lang* l_lang = nullptr;

/// The text without the "##" markers that layouts may put around theirs.
[[nodiscard]] std::string removeTextMarkers(std::string_view text);

}  // namespace qf
