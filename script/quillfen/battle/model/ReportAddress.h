#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// The longest battle report that is read. A real one stays under 2 kB (the intro's is 1,775 bytes, a
/// campaign battle of six stacks a side about 1.5 kB), so this leaves room for hundreds of times more, an
/// attack on 10,000 targets in each of several rounds included; a longer body is a failed download, not a
/// reason to hold hundreds of megabytes.
inline constexpr std::size_t kMostReportBytes = std::size_t{512} << 10;

/// The address of a battle report: the chosen server's report base followed at once by the report's key.
/// Nothing when that address would not be one of the base's server: an empty base, a key with blanks,
/// control characters or a ".." segment, or a join that lands on another scheme, host or port.
[[nodiscard]] std::optional<std::string> reportAddress(std::string_view base, std::string_view key);

}  // namespace qf
