#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/TextTable.h"

namespace qf {

/// Small values that survive a restart, in a clear file. Secrets belong in the CredentialStore.
class Preferences {
public:
    /// Reads "preferences.json" in `folder`. A damaged file is set aside and the store starts empty; one that
    /// cannot be read is neither set aside nor written over.
    explicit Preferences(const std::filesystem::path& folder);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Flushes.
    ~Preferences();

    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value);

    /// Writes the changes to disk. A failure is logged, and the next flush tries again.
    void flush();

private:
    std::filesystem::path file_;
    TextTable values_;
    bool changed_ = false;
    bool unreadable_ = false;
};

inline Preferences* l_preferences = nullptr;

}  // namespace qf
