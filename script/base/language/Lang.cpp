/*
 * Loads the text table on the first lookup and answers from memory after that. Building a table
 * unescapes each value inside the file's own buffer, notes where keys and values lie, and then
 * indexes them by hash; building and searching share the same probe, slotFor. Client texts wrap
 * their short key, so that "OK" is looked up as "lang_client_1_OK_1".
 */
#include "script/base/language/Lang.h"

#include <algorithm>
#include <bit>
#include <functional>

#include <fmt/format.h>

#include "platform/core/MissingContent.h"
#include "platform/storage/Files.h"

namespace qf {
namespace {

/// Rewrites the text where it lies, which it never outgrows, and gives its new length.
std::size_t unescapeInPlace(char* text, std::size_t size) {
    std::size_t written = 0;
    for (std::size_t at = 0; at < size; ++at) {
        // A backslash that ends the text has nothing after it to escape, so it is kept.
        if (text[at] != '\\' || at + 1 == size) {
            text[written++] = text[at];
            continue;
        }
        switch (text[++at]) {
            case 'n': text[written++] = '\n'; break;
            case 't': text[written++] = '\t'; break;
            case '\\': text[written++] = '\\'; break;
            // An unknown escape keeps both characters. No case writes more than it has read, so
            // the writing position never overtakes the reading one.
            default: text[written++] = '\\'; text[written++] = text[at];
        }
    }
    return written;
}

std::optional<std::string> readTable() {
    auto text = l_files->read(Lang::kTablePath);
    if (!text) l_missing->report("language table", Lang::kTablePath);
    return text;
}

}  // namespace

Lang::Table::Table(std::string fileText) : text(std::move(fileText)) {
    std::vector<Entry> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        std::size_t end = newline;
        if (end > start && text[end - 1] == '\r') --end;
        const std::size_t tab = text.find('\t', start);
        // A line without a tab is skipped: the search then gives npos or a tab of some later line,
        // and neither is below the end.
        if (tab < end) {
            // Only the value shrinks. The bytes left over behind it stay in place, so the offsets
            // of later lines still hold.
            const std::size_t size = unescapeInPlace(&text[tab + 1], end - tab - 1);
            lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(tab - start),
                             static_cast<std::uint32_t>(tab + 1), static_cast<std::uint32_t>(size)});
        }
        start = newline + 1;
    }
    // At least one slot always stays empty, which is what ends the search in slotFor. Three lines
    // give bit_ceil(7) = 8 slots, and an empty file gives 1.
    slots.assign(std::bit_ceil(2 * lines.size() + 1), kEmpty);
    for (const Entry& line : lines) {
        std::uint32_t& slot = slots[slotFor(keyOf(line))];
        // A key given twice takes its last text.
        if (slot == kEmpty) {
            slot = static_cast<std::uint32_t>(entries.size());
            entries.push_back(line);
        } else {
            entries[slot] = line;
        }
    }
}

std::size_t Lang::Table::slotFor(std::string_view key) const {
    const std::size_t mask = slots.size() - 1;
    const std::size_t first = std::hash<std::string_view>{}(key)&mask;
    // Keys that collide take the next free slot, wrapping at the end; the power-of-two size lets
    // the mask do the work of a modulo.
    for (std::size_t at = first;; at = (at + 1) & mask) {
        if (slots[at] == kEmpty || keyOf(entries[slots[at]]) == key) return at;
    }
}

std::optional<std::string_view> Lang::Table::find(std::string_view key) const {
    const std::uint32_t slot = slots[slotFor(key)];
    if (slot == kEmpty) return std::nullopt;
    const Entry& entry = entries[slot];
    return std::string_view{text}.substr(entry.value, entry.valueSize);
}

Lang::Lang(std::string_view tableText) : langTable_(std::in_place, std::string{tableText}) {}

std::string Lang::getText(std::string_view key) const {
    return std::string{find(key).value_or(key)};
}

std::string Lang::fillClientText(std::string_view shortKey, std::span<const TextArgument> args) const {
    if (const auto text = find(fmt::format("lang_client_1_{}_1", shortKey))) {
        return StringUtil::getReplacedText(*text, args);
    }
    l_missing->report("text", shortKey);
    return std::string{shortKey};
}

std::string Lang::getResultText(std::string_view keyPrefix, const TextArgument& code) const {
    const std::string shortKey = std::string{keyPrefix} + code.text();
    // Looked up beforehand because getClientText would report a missing key, and a code without
    // its own text is expected here.
    if (find(fmt::format("lang_client_1_{}_1", shortKey))) return getClientText(shortKey);
    return getClientText("RESULT_WITHOUT_TEXT", code);
}

std::optional<std::string_view> Lang::find(std::string_view key) const {
    // A file that cannot be read leaves an empty table, so it is reported once and not read again
    // at each lookup.
    if (!langTable_) langTable_.emplace(readTable().value_or(""));
    return langTable_->find(key);
}

std::string removeTextMarkers(std::string_view text) {
    return StringUtil::replaceAll(text, "##", "");
}

}  // namespace qf
