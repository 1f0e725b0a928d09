#include "script/quillfen/union/model/Emblem.h"

#include <fmt/format.h>

#include "script/base/util/StringUtil.h"

namespace qf {

std::string emblemPath(std::string_view img) {
    return StringUtil::isPlainFileName(img) && !img.empty() ? fmt::format("image/union/icon_{}.png", img)
                                                            : "";
}

std::string emblemOrFirst(std::string_view img) {
    std::string path = emblemPath(img);
    return path.empty() ? emblemPath("1") : path;
}

}  // namespace qf
