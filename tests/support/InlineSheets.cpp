/*
 * Answers the registry's requests for files and texts from two in-memory maps, through callbacks
 * that capture this object.
 */
#include "tests/support/InlineSheets.h"

#include <utility>

#include <fmt/format.h>

namespace qf::test {

InlineSheets::InlineSheets()
    : registry_(
          l_cfg2profile, [this](const std::string& path) { return read(path); },
          [this](std::string_view key) { return findText(key); }) {}

void InlineSheets::add(std::string_view sheet, std::string content) {
    // "Shop_Shop" is kept as "config/Shop_Shop.txt"; adding the same sheet again replaces it.
    files_[fmt::format("config/{}.txt", sheet)] = std::move(content);
}

void InlineSheets::addText(std::string key, std::string text) {
    texts_[std::move(key)] = std::move(text);
}

std::optional<std::string> InlineSheets::read(const std::string& path) {
    // Noted before the lookup, so paths that are not found are listed too.
    reads_.push_back(path);
    const auto file = files_.find(path);
    if (file == files_.end()) return std::nullopt;
    return file->second;
}

std::optional<std::string_view> InlineSheets::findText(std::string_view key) const {
    const auto text = texts_.find(key);
    if (text == texts_.end()) return std::nullopt;
    // The view points into `texts_`, so replacing this entry invalidates it.
    return text->second;
}

}  // namespace qf::test
