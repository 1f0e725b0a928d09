/*
 * Reads whole files, and replaces them so that a reader finds the old content or the new, not a
 * mix. replace() writes a temporary file beside the target, flushes it and renames it over the
 * target; writeAtomically() reduces the outcome to a bool. readWhole() reports a missing file with
 * neither bytes nor error, a difference from failure that read() drops.
 */
#include "platform/storage/DiskFile.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"

namespace qf::disk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 64 * 1024;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// One write may take only a part: if 4 of 10 bytes go out, the loop continues with the other 6. On
// false, errno still holds the cause for lastError().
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
    // Flushed before replace() renames the file, so that the target's name does not come to stand
    // for data still unwritten.
    if (!writeAll(file, bytes) || ::fdatasync(file) != 0) error = lastError();
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

Reading readWhole(const fs::path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        // A missing folder on the way is as much "not there" as a missing file.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {.error = lastError()};
    }
    // Runs after the returned value is built, so close() cannot change the errno that lastError()
    // reads.
    const ScopeExit closing{[file] { ::close(file); }};
    struct stat status {};
    if (::fstat(file, &status) != 0) return {.error = lastError()};
    if (S_ISDIR(status.st_mode)) return {.error = std::make_error_code(std::errc::is_a_directory)};
    if (!S_ISREG(status.st_mode)) return {.error = std::make_error_code(std::errc::invalid_argument)};
    std::string bytes;
    // Only a hint: the loop reads to the end even if the file has grown since.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, kReadChunk> chunk{};
    while (true) {
        const auto got = ::read(file, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {.error = lastError()};
        if (got == 0) return {.bytes = std::move(bytes)};
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

std::optional<std::string> read(const fs::path& path) {
    return readWhole(path).bytes;
}

std::error_code replace(const fs::path& given, std::string_view bytes, Access access) {
    if (!given.has_filename()) return std::make_error_code(std::errc::is_a_directory);
    std::error_code error;
    // A bare name has no parent to create: it lies in the working folder, like any relative path.
    const fs::path path = fs::absolute(given, error);
    if (error) return error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;
    // One name for each target: what a killed run left behind is cleared by the next attempt.
    const auto temporary = path.parent_path() / fmt::format(".{:x}.partial", fs::hash_value(path.filename()));
    fs::remove(temporary, error);
    // Overwrites the removal's result; a leftover still there makes writeNew() fail, since O_EXCL
    // refuses an existing name.
    error = writeNew(temporary, bytes, access);
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    std::error_code ignored;
    // Has its own error code, so that the caller gets the first failure.
    if (error) fs::remove(temporary, ignored);
    return error;
}

bool writeAtomically(const fs::path& path, std::string_view bytes, Access access) {
    return !replace(path, bytes, access);
}

void setAside(const fs::path& path) {
    std::error_code error;
    fs::path target = path.string() + ".damaged";
    // For a.txt the names tried are a.txt.damaged, a.txt.2.damaged, a.txt.3.damaged and so on; a
    // check that fails ends the search too.
    for (int number = 2; fs::exists(target, error); ++number) {
        target = fmt::format("{}.{}.damaged", path.string(), number);
    }
    fs::rename(path, target, error);
    if (!error) log::warning("{} is damaged; kept as {}", path.string(), target.filename().string());
}

}  // namespace qf::disk
