#pragma once

#include <cstddef>
#include <memory>

namespace qf {

class ListView;
class Node;

/// Appends a cell to a list that shows `columns` equal cells to a row, as far apart as its rows are.
Node& addGridCell(ListView& list, std::size_t columns, std::unique_ptr<Node> cell);

}  // namespace qf
