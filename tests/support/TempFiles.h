#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Published.h"
#include "platform/storage/Files.h"

namespace qf::test {

/// A fresh folder that is deleted with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    /// Creates the file, and the folders above it.
    void write(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

/// Publishes `l_files` over a temporary folder: "package/res" is searched, and "data" is writable.
class TempFiles {
public:
    TempFiles() { files_->addSearchPath("res"); }

    /// Adds a packaged file, which `l_files->read(path)` then finds.
    void add(std::string_view path, std::string_view bytes) const {
        root_.write(std::filesystem::path("package/res") / path, bytes);
    }

    Files* operator->() { return &*files_; }
    Files& operator*() { return *files_; }

private:
    TempDir root_;
    Published<Files> files_{l_files, root_.path() / "package", root_.path() / "data"};
};

}  // namespace qf::test
