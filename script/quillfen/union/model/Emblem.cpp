#include "script/quillfen/union/model/Emblem.h"

#include <fmt/format.h>

namespace qf {

std::string emblemPath(std::string_view img) {
    const bool plain =
        img.find_first_of("/\\") == std::string_view::npos && img.find("..") == std::string_view::npos;
    return plain && !img.empty() ? fmt::format("image/union/icon_{}.png", img) : "";
}

}  // namespace qf
