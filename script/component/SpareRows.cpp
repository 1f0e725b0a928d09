#include "script/component/SpareRows.h"

namespace qf {

void SpareRows::takeAll(ScrollView& list) {
    std::vector<std::unique_ptr<Node>> rows = list.releaseAllChildren();
    rows_.reserve(rows_.size() + rows.size());
    for (auto& row : rows) {
        // A row that went before its delayed work ran, such as the word that it is shown, starts afresh.
        row->stopAllActions();
        rows_.push_back(std::move(row));
    }
}

std::unique_ptr<Node> SpareRows::take() {
    if (rows_.empty()) return nullptr;
    std::unique_ptr<Node> row = std::move(rows_.back());
    rows_.pop_back();
    return row;
}

}  // namespace qf
