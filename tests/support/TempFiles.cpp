/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * removes it with its contents at the end.
 */
#include "tests/support/TempFiles.h"

#include <cstdlib>
#include <fstream>

namespace qf::test {

TempDir::TempDir() {
    auto pattern = (std::filesystem::temp_directory_path() / "quillfen-XXXXXX").string();
    // mkdtemp writes the final name over the X's, hence the mutable string.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace qf::test
