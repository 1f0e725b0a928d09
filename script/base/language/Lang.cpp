#include "script/base/language/Lang.h"

#include <fmt/format.h>

#include "platform/core/MissingContent.h"
#include "platform/storage/Files.h"

namespace qf {
namespace {

std::string unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (auto at = text.find('\\'); at != text.npos && at + 1 < text.size(); at = text.find('\\')) {
        result.append(text.substr(0, at));
        switch (text[at + 1]) {
            case 'n': result += '\n'; break;
            case 't': result += '\t'; break;
            case '\\': result += '\\'; break;
            default: result.append(text.substr(at, 2));
        }
        text.remove_prefix(at + 2);
    }
    return result.append(text);
}

StringMap<std::string> parseTable(std::string_view text) {
    StringMap<std::string> table;
    for (std::string_view line : StringUtil::split(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (const auto tab = line.find('\t'); tab != line.npos) {
            table.insert_or_assign(std::string{line.substr(0, tab)}, unescape(line.substr(tab + 1)));
        }
    }
    return table;
}

StringMap<std::string> readTable() {
    const auto text = l_files->read(Lang::kTablePath);
    if (!text) l_missing->report("language table", Lang::kTablePath);
    return parseTable(text.value_or(""));
}

}  // namespace

Lang::Lang(std::string_view tableText) : langTable_(parseTable(tableText)) {}

std::string Lang::getText(std::string_view key) const {
    const std::string* text = find(key);
    return text ? *text : std::string{key};
}

std::string Lang::fillClientText(std::string_view shortKey, std::span<const TextArgument> args) const {
    if (const std::string* text = find(fmt::format("lang_client_1_{}_1", shortKey))) {
        return StringUtil::getReplacedText(*text, args);
    }
    l_missing->report("text", shortKey);
    return std::string{shortKey};
}

const std::string* Lang::find(std::string_view key) const {
    if (!langTable_) langTable_ = readTable();
    const auto entry = langTable_->find(key);
    return entry == langTable_->end() ? nullptr : &entry->second;
}

std::string removeTextMarkers(std::string_view text) {
    return StringUtil::replaceAll(text, "##", "");
}

}  // namespace qf
