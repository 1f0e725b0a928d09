/*
 * Keeps a table of texts in memory, loaded once by the constructor and written back whole by
 * flush(). Setters touch the table alone and mark it changed.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/DiskFile.h"

namespace qf {

Preferences::Preferences(const std::filesystem::path& folder) : file_(folder / "preferences.json") {
    const disk::Reading reading = disk::readWhole(file_);
    if (reading.unreadable()) {
        unreadable_ = true;
        log::warning("{} cannot be read ({}); it is left as it is, and changes last until the game closes",
                     file_.string(), reading.error.message());
    } else if (auto stored = parseTextTable(reading.bytes.value_or(""))) {
        values_ = std::move(*stored);
    } else {
        // Renamed now, because the next flush would replace content that might still be rescued.
        disk::setAside(file_);
    }
}

Preferences::~Preferences() {
    flush();
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
    const auto found = values_.find(key);
    // The fallback is for a missing key; a stored text other than "true", even "1", reads as
    // false.
    return found == values_.end() ? fallback : found->second == "true";
}

void Preferences::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
    changed_ = true;
}

void Preferences::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Preferences::flush() {
    if (!changed_ || unreadable_) return;
    // The mark stays set after a failed write, which makes the next flush try again.
    changed_ = !disk::writeAtomically(file_, serialize(values_));
    if (changed_) log::error("cannot write {}", file_.string());
}

}  // namespace qf
