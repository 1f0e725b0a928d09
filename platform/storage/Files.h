#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qf {

/// Finds content along a search path, and keeps the player's files in one writable folder.
///
/// Every `path` is relative, with "/" between folders. Server texts end up in paths, so one that is absolute
/// or climbs out of its folder counts as missing and cannot be written.
class Files {
public:
    /// `packageRoot` holds the packaged folders, such as "res". The search path starts empty.
    Files(std::filesystem::path packageRoot, std::filesystem::path writablePath);

    [[nodiscard]] const std::filesystem::path& packageRoot() const { return packageRoot_; }
    [[nodiscard]] const std::filesystem::path& writablePath() const { return writablePath_; }

    /// Appends a folder to the search path; a relative one lies in the package root.
    void addSearchPath(const std::filesystem::path& folder);

    /// The file in the first search folder that has it.
    [[nodiscard]] std::optional<std::filesystem::path> find(std::string_view path) const;
    [[nodiscard]] bool exists(std::string_view path) const { return find(path).has_value(); }
    [[nodiscard]] std::optional<std::string> read(std::string_view path) const;

    /// The sorted names of the files directly inside `folder`, from all search folders together.
    [[nodiscard]] std::vector<std::string> list(std::string_view folder) const;

    // The rest work below the writable path.

    [[nodiscard]] std::optional<std::string> readWritable(std::string_view path) const;
    /// Creates missing folders and replaces the file in one step.
    bool write(std::string_view path, std::string_view bytes);
    /// The same, with the reason when it fails.
    [[nodiscard]] std::error_code save(std::string_view path, std::string_view bytes);
    /// Whether a plain file, not a folder or a link, stands at the path.
    [[nodiscard]] bool holdsFile(std::string_view path) const;
    bool createDirectories(std::string_view path);
    bool remove(std::string_view path);

private:
    std::filesystem::path packageRoot_;
    std::filesystem::path writablePath_;
    std::vector<std::filesystem::path> searchPath_;
};

inline Files* l_files = nullptr;

/// The folder of the running program, beside which the packaged folders lie.
[[nodiscard]] std::filesystem::path programFolder();

/// Where `application` keeps the player's data, by the XDG convention. Nothing without a home folder.
[[nodiscard]] std::optional<std::filesystem::path> userDataFolder(std::string_view application);

}  // namespace qf
