#pragma once

#include <string>
#include <string_view>

namespace qf {

/// The picture of a technology by its icon's name.
[[nodiscard]] inline std::string techPicture(std::string_view icon) {
    return "image/Tec/" + std::string{icon} + ".png";
}

}  // namespace qf
