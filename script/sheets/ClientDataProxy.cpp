/*
 * Turns a sheet name into a parsed sheet and answers reads by key and column from it. Each read
 * goes through getDictionaryByKey, which loads the file, parses it and keeps the result in a
 * mutable map, so even const reads can change the cache. A kept sheet is not dropped or replaced,
 * which is why pointers and views into it can be handed out.
 */
#include "script/sheets/ClientDataProxy.h"

#include <utility>

#include <fmt/format.h>

namespace qf {

ClientDataProxy::ClientDataProxy(FileLookup readFile, TextLookup findText)
    : readFile_(std::move(readFile)), findText_(std::move(findText)) {}

ClientDataProxy::~ClientDataProxy() = default;

const Sheet* ClientDataProxy::getDictionaryByKey(std::string_view sheet) const {
    if (const auto kept = dictionary_.find(sheet); kept != dictionary_.end()) return kept->second.get();
    // A file that is not found becomes empty text, which holds no row separator, so parse returns
    // null for it as for malformed text.
    auto loaded = Sheet::parse(readFile_(fmt::format("config/{}.txt", sheet)).value_or(""));
    if (!loaded) return nullptr;
    // The map owns the sheet through a pointer, so the sheet's address holds when further sheets
    // are added.
    return dictionary_.emplace(sheet, std::move(loaded)).first->second.get();
}

std::vector<std::string> ClientDataProxy::getKeyList(std::string_view sheet) const {
    const Sheet* loaded = getDictionaryByKey(sheet);
    if (!loaded) return {};
    std::vector<std::string> keys;
    keys.reserve(loaded->rows().size());
    for (const Sheet::Row& row : loaded->rows()) {
        if (const std::string_view key = loaded->keyOf(row); !key.empty()) keys.emplace_back(key);
    }
    return keys;
}

std::optional<std::string_view> ClientDataProxy::getStringByKey(std::string_view sheet, const RowKey& key,
                                                                std::string_view column) const {
    const Sheet* loaded = getDictionaryByKey(sheet);
    const Sheet::Row* row = loaded ? loaded->findRow(key) : nullptr;
    return row ? loaded->cell(*row, column) : std::nullopt;
}

std::optional<SheetRow> ClientDataProxy::getDataByKey(std::string_view sheet, const RowKey& key) const {
    const Sheet* loaded = getDictionaryByKey(sheet);
    const Sheet::Row* row = loaded ? loaded->findRow(key) : nullptr;
    if (!row) return std::nullopt;
    // The result keeps the addresses of the sheet and of findText_, both owned by this proxy.
    return SheetRow(*loaded, *row, findText_);
}

}  // namespace qf
