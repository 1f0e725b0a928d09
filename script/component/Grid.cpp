#include "script/component/Grid.h"

#include "platform/widget/ListView.h"

namespace qf {

Node& addGridCell(ListView& list, std::size_t columns, std::unique_ptr<Node> cell) {
    const bool startsRow = list.items().empty() || list.items().back()->children().size() >= columns;
    Node& row = startsRow ? list.add<Node>() : *list.items().back();
    const double pitch = cell->size().width + list.spacing();
    row.setSize({static_cast<double>(columns) * pitch - list.spacing(), cell->size().height});
    cell->setX(static_cast<double>(row.children().size()) * pitch);
    return row.addChild(std::move(cell));
}

}  // namespace qf
