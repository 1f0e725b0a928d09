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
    void report(std::string_view kind, std::string_view name);

    /// One "<kind> <name>" for each thing reported.
    [[nodiscard]] const std::set<std::string>& entries() const { return entries_; }

private:
    std::set<std::string> entries_;
};

inline MissingContent* l_missing = nullptr;

}  // namespace qf
