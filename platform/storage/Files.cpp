/*
 * Turns relative paths into places on disk, both for content and for the player's files. A path
 * first goes through confined(), and one that it refuses reaches no disk call. Content is then
 * looked up in the search folders in the order they were added, while the writable methods join
 * the path to one folder and leave whole-file work to qf::disk. Two free functions at the end
 * derive folders from the running program and the environment.
 */
#include "platform/storage/Files.h"

#include <cstdlib>
#include <set>

#include "platform/storage/DiskFile.h"

namespace qf {
namespace {

namespace fs = std::filesystem;

/// `path` without detours, or nothing when it would not stay inside the folder that it is appended to.
std::optional<fs::path> confined(std::string_view path) {
    // System calls end a path at the first NUL, so the text checked and the file opened could
    // differ.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    // Works on the text alone: "a/../b" becomes "b", while "a/../../b" becomes "../b" and is
    // refused below.
    auto normal = fs::path(path).lexically_normal();
    if (normal.is_absolute() || *normal.begin() == "..") return std::nullopt;
    return normal;
}

std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it counts as unset.
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

}  // namespace

Files::Files(fs::path packageRoot, fs::path writablePath)
    : packageRoot_(std::move(packageRoot)), writablePath_(std::move(writablePath)) {
    std::error_code error;
    // Made absolute once, so that a later change of the working folder does not move the player's
    // files.
    if (auto absolute = fs::absolute(writablePath_, error); !error) writablePath_ = std::move(absolute);
}

void Files::addSearchPath(const fs::path& folder) {
    searchPath_.push_back(packageRoot_ / folder);
}

std::optional<fs::path> Files::find(std::string_view path) const {
    const auto relative = confined(path);
    if (!relative) return std::nullopt;
    for (const auto& folder : searchPath_) {
        std::error_code error;
        // A folder of that name, or an error, lets the search go on to the next root.
        if (auto candidate = folder / *relative; fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view path) const {
    const auto found = find(path);
    return found ? disk::read(*found) : std::nullopt;
}

std::vector<std::string> Files::list(std::string_view folder) const {
    const auto relative = confined(folder);
    if (!relative) return {};
    // The set sorts the names and keeps one of those that several roots share.
    std::set<std::string> names;
    for (const auto& root : searchPath_) {
        std::error_code error;
        // A root without this folder yields the end iterator at once and adds nothing.
        for (fs::directory_iterator entry(root / *relative, error), end; entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file(error)) names.insert(entry->path().filename().string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> Files::readWritable(std::string_view path) const {
    const auto relative = confined(path);
    return relative ? disk::read(writablePath_ / *relative) : std::nullopt;
}

bool Files::write(std::string_view path, std::string_view bytes) {
    return !save(path, bytes);
}

std::error_code Files::save(std::string_view path, std::string_view bytes) {
    const auto relative = confined(path);
    if (!relative) return std::make_error_code(std::errc::operation_not_permitted);
    return disk::replace(writablePath_ / *relative, bytes);
}

bool Files::holdsFile(std::string_view path) const {
    const auto relative = confined(path);
    std::error_code error;
    // symlink_status looks at the link itself, where status would follow it to its target.
    return relative && fs::is_regular_file(fs::symlink_status(writablePath_ / *relative, error));
}

bool Files::createDirectories(std::string_view path) {
    const auto relative = confined(path);
    if (!relative) return false;
    std::error_code error;
    fs::create_directories(writablePath_ / *relative, error);
    // The returned bool is false for folders that already exist, so the error decides.
    return !error;
}

bool Files::remove(std::string_view path) {
    const auto relative = confined(path);
    std::error_code error;
    // False also when nothing was there to remove.
    return relative && fs::remove(writablePath_ / *relative, error);
}

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::optional<fs::path> userDataFolder(std::string_view application) {
    if (const auto data = folderFromEnvironment("XDG_DATA_HOME")) return *data / application;
    if (const auto home = folderFromEnvironment("HOME")) return *home / ".local/share" / application;
    return std::nullopt;
}

}  // namespace qf
