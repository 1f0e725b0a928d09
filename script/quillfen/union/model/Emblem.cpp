/*
 * Turns an emblem's name into a picture path; the choice among the six ends in the same check and
 * the same path format.
 */
#include "script/quillfen/union/model/Emblem.h"

#include <fmt/format.h>

#include "script/base/util/StringUtil.h"

namespace qf {

std::string emblemPath(std::string_view img) {
    return StringUtil::isPlainFileName(img) && !img.empty() ? fmt::format("image/union/icon_{}.png", img)
                                                            : "";
}

std::string emblemOrFirst(std::string_view img) {
    // Exactly one character from 1 to 6 counts, so "7", "12" and an empty text all become "1".
    const bool known = img.size() == 1 && img[0] >= '1' && img[0] <= '6';
    return emblemPath(known ? img : "1");
}

}  // namespace qf
