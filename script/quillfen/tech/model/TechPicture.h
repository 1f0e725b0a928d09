#pragma once

#include <string>
#include <string_view>

#include "script/base/util/PicturePath.h"

namespace qf {

/// The picture of a technology by its icon's name.
[[nodiscard]] inline std::string techPicture(std::string_view icon) {
    return picturePath("image/Tec/", icon);
}

}  // namespace qf
