#pragma once

#include <string>
#include <string_view>

namespace qf {

/// The picture that a sheet or the server names `name`, in `folder`, or "" when it names none, as for an id
/// that has no row. An image given "" shows its frame empty and asks for no file.
[[nodiscard]] inline std::string picturePath(std::string_view folder, std::string_view name,
                                             std::string_view ending = ".png") {
    if (name.empty()) return {};
    std::string path;
    path.reserve(folder.size() + name.size() + ending.size());
    return path.append(folder).append(name).append(ending);
}

}  // namespace qf
