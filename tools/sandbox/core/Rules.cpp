/*
 * Turns a cell of ids into numbers in the cell's order, keeping repeats: "0|101|x|101" gives 101
 * twice.
 */
#include "tools/sandbox/core/Rules.h"

#include "script/base/util/StringUtil.h"

namespace qf::sandbox {

std::vector<int> idList(std::string_view cell) {
    std::vector<int> ids;
    for (const std::string& piece : StringUtil::split(cell, '|')) {
        if (const int id = toWholeNumber(piece).value_or(0); id != 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace qf::sandbox
