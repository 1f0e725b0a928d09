#include "platform/storage/DiskFile.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace qf::disk {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::error_code writeNew(const fs::path& path, std::string_view bytes, Access access) {
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return lastError();
    std::error_code error;
    if (!writeAll(file, bytes) || ::fdatasync(file) != 0) error = lastError();
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

std::optional<std::string> read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code replace(const fs::path& path, std::string_view bytes, Access access) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;
    // One name for each target: what a killed run left behind is cleared by the next attempt.
    const auto temporary = path.parent_path() / fmt::format(".{:x}.partial", fs::hash_value(path.filename()));
    fs::remove(temporary, error);
    error = writeNew(temporary, bytes, access);
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    std::error_code ignored;
    if (error) fs::remove(temporary, ignored);
    return error;
}

bool writeAtomically(const fs::path& path, std::string_view bytes, Access access) {
    return !replace(path, bytes, access);
}

void setAside(const fs::path& path) {
    std::error_code error;
    fs::path target = path.string() + ".damaged";
    for (int number = 2; fs::exists(target, error); ++number) {
        target = fmt::format("{}.{}.damaged", path.string(), number);
    }
    fs::rename(path, target, error);
    if (!error) log::warning("{} is damaged; kept as {}", path.string(), target.filename().string());
}

}  // namespace qf::disk
