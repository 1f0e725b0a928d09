#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/core/Owner.h"

namespace qf {

class ListView;
class Node;

/// Appends a cell to a list that shows `columns` equal cells to a row, as far apart as its rows are.
Node& addGridCell(ListView& list, std::size_t columns, std::unique_ptr<Node> cell);

/// Appends a cell to a list whose rows are `row` in size and hold `columns` cells, each centred in its share
/// of the row's width, at half its height rounded down.
Node& addCentredGridCell(ListView& list, std::size_t columns, Size row, std::unique_ptr<Node> cell);

/// Calls `addCell` with each index below `count`, a row of `columns` a frame, so that a long grid never
/// builds in one frame. Emptying the list, or filling it anew, drops the rest.
void fillGridByRows(ListView& list, std::size_t count, std::size_t columns,
                    const Callback<void(std::size_t)>& addCell);

}  // namespace qf
