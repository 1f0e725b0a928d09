/*
 * Arranges cells in the rows of a list, where each list item is one row node. How far a row is
 * filled is read from its child count, so cells must be appended in order and a row must hold
 * nothing but cells. Long grids are filled through a staggered callback per row.
 */
#include "script/component/Grid.h"

#include <algorithm>
#include <cmath>

#include "platform/widget/ListView.h"
#include "script/component/Centre.h"
#include "script/component/StaggeredFill.h"

namespace qf {

Node& addGridCell(ListView& list, std::size_t columns, std::unique_ptr<Node> cell) {
    const bool startsRow = list.items().empty() || list.items().back()->children().size() >= columns;
    Node& row = startsRow ? list.add<Node>() : *list.items().back();
    const double pitch = cell->size().width + list.spacing();
    // The last column has no gap after it: 3 cells of 100 with spacing 10 make 3 * 110 - 10 = 320,
    // with cells at 0, 110 and 220.
    row.setSize({static_cast<double>(columns) * pitch - list.spacing(), cell->size().height});
    cell->setX(static_cast<double>(row.children().size()) * pitch);
    return row.addChild(std::move(cell));
}

Node& addCentredGridCell(ListView& list, std::size_t columns, Size row, std::unique_ptr<Node> cell) {
    const bool startsRow = list.items().empty() || list.items().back()->children().size() >= columns;
    Node& holder = startsRow ? list.add<Node>() : *list.items().back();
    holder.setSize(row);
    const double share = row.width / static_cast<double>(columns);
    const Vec2 centre{(static_cast<double>(holder.children().size()) + 0.5) * share,
                      std::floor(row.height / 2)};
    centreAt(*cell, centre);
    return holder.addChild(std::move(cell));
}

void fillGridByRows(ListView& list, std::size_t count, std::size_t columns,
                    const Callback<void(std::size_t)>& addCell) {
    constexpr double kRowInterval = 1.0 / 60;
    if (columns == 0) return;
    // Rounds up: 7 cells in 3 columns give 3 rows, the last with index 6 alone.
    const std::size_t rows = (count + columns - 1) / columns;
    auto addRow = [count, columns, addCell](std::size_t row) {
        for (std::size_t index = row * columns; index < std::min(count, (row + 1) * columns); ++index)
            addCell(index);
    };
    fillStaggered(list, rows, {&list, std::move(addRow)}, kRowInterval);
}

}  // namespace qf
