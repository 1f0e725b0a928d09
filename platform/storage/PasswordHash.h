#pragma once

#include <string>
#include <string_view>

namespace qf {

/// A slow one-way digest (PBKDF2 with SHA-256) as 64 hex digits, to be kept in place of a password.
[[nodiscard]] std::string passwordHash(std::string_view password, std::string_view salt);

}  // namespace qf
