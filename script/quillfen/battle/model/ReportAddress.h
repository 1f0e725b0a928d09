#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// The address of a battle report: the chosen server's report base followed at once by the report's key.
/// Nothing when that address would not be one of the base's server: an empty base, a key with blanks,
/// control characters or a ".." segment, or a join that lands on another scheme, host or port.
[[nodiscard]] std::optional<std::string> reportAddress(std::string_view base, std::string_view key);

}  // namespace qf
