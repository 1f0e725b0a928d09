/*
 * Sorts its own copy of the keys and cuts it into pairs.
 */
#include "script/quillfen/union/model/ShopLines.h"

#include <algorithm>

namespace qf {

std::vector<std::vector<int>> shopLines(std::vector<int> keys) {
    std::ranges::sort(keys);
    std::vector<std::vector<int>> lines;
    // std::min keeps an odd last line inside the keys: 7, 3, 5 give {3, 5} and {7}, and no keys
    // give no lines.
    for (std::size_t i = 0; i < keys.size(); i += 2)
        lines.push_back({keys.begin() + static_cast<std::ptrdiff_t>(i),
                         keys.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, keys.size()))});
    return lines;
}

}  // namespace qf
