#pragma once

#include <string>
#include <string_view>

namespace qf {

/// The digest as 32 lower-case hex digits. It tells damaged files from whole ones, and is no proof of origin.
[[nodiscard]] std::string md5Hex(std::string_view bytes);

}  // namespace qf
