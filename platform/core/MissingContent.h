#pragma once

#include <set>
#include <string>
#include <string_view>

namespace qf {

/// Remembers the content that was asked for and is absent or broken. The game goes on without it;
/// a journey fails on it.
class MissingContent {
public:
    /// Logs "missing <kind> <name>" the first time. Kinds are words such as "image", "sound" or "text".
    /// Names may come from a server, so only the first kMostEntries are kept and logged; one line says
    /// when later ones are no longer logged.
    void report(std::string_view kind, std::string_view name);

    static constexpr std::size_t kMostEntries = 512;

    /// One "<kind> <name>" for each thing reported.
    [[nodiscard]] const std::set<std::string>& entries() const { return entries_; }

private:
    std::set<std::string> entries_;
    bool full_ = false;
};

inline MissingContent* l_missing = nullptr;

}  // namespace qf
