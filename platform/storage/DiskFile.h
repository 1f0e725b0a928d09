#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files at paths that the program itself chose. Paths from anywhere else go through Files.
namespace qf::disk {

enum class Access { Default, OwnerOnly };

/// What reading a whole file found. A file that is not there has no bytes and no error; one that is there and
/// cannot be read (no permission, a folder in its place, a failing disk) has no bytes and says why. Only a
/// file that was read can be called damaged.
struct Reading {
    std::optional<std::string> bytes;
    std::error_code error;

    [[nodiscard]] bool unreadable() const { return static_cast<bool>(error); }
};

[[nodiscard]] Reading readWhole(const std::filesystem::path& path);

/// Nothing unless `path` is a regular file that can be read to its end.
[[nodiscard]] std::optional<std::string> read(const std::filesystem::path& path);

/// Creates missing folders and replaces the file in one step, so a crash leaves the old content or the new. A
/// relative path is taken from the working folder, a bare name too; a path that ends in a separator names no
/// file and is refused.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes,
                     Access access = Access::Default);

/// The same, with the reason when it fails.
[[nodiscard]] std::error_code replace(const std::filesystem::path& path, std::string_view bytes,
                                      Access access = Access::Default);

/// Renames a damaged file, if it is there, to a free name ending in ".damaged", so it can still be rescued.
void setAside(const std::filesystem::path& path);

}  // namespace qf::disk
