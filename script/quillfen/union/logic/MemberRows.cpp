#include "script/quillfen/union/logic/MemberRows.h"

#include <algorithm>

namespace qf {

std::span<const std::unique_ptr<Node>> MemberRows::childrenInView(const Affine& toScene,
                                                                  const Rect& view) const {
    const auto rows = children();
    if (stale_ || rows.empty()) return rows;
    // The rows go down from the first, so both their tops and their bottoms fall.
    const Rect area = toScene.inverted().apply(view);
    const auto begin =
        std::ranges::partition_point(rows, [&](const auto& row) { return row->position().y > area.top(); });
    const auto end = std::ranges::partition_point(
        rows, [&](const auto& row) { return row->position().y + row->size().height >= area.y; });
    // One more on each side, for a glow that overhangs.
    const auto first = begin == rows.begin() ? begin : begin - 1;
    const auto last = end == rows.end() ? end : end + 1;
    return first < last ? std::span{first, last} : rows.subspan(0, 0);
}

}  // namespace qf
