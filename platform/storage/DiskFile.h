#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files at paths that the program itself chose. Paths from anywhere else go through Files.
namespace qf::disk {

enum class Access { Default, OwnerOnly };

/// Nothing unless `path` is a regular file that can be read to its end.
[[nodiscard]] std::optional<std::string> read(const std::filesystem::path& path);

/// Creates missing folders and replaces the file in one step, so a crash leaves the old content or the new.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes,
                     Access access = Access::Default);

/// The same, with the reason when it fails.
[[nodiscard]] std::error_code replace(const std::filesystem::path& path, std::string_view bytes,
                                      Access access = Access::Default);

/// Renames a damaged file, if it is there, to a free name ending in ".damaged", so it can still be rescued.
void setAside(const std::filesystem::path& path);

}  // namespace qf::disk
