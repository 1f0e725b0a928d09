#include "script/component/SpareRows.h"

namespace qf {

void SpareRows::takeAll(ScrollView& list) {
    if (!waiting_) {
        auto waiting = std::make_unique<Node>();
        waiting->setVisible(false);
        waiting->setInert(true);
        waiting_ = waiting.get();
        list.addFixedChild(std::move(waiting));
    }
    const std::size_t before = waiting_->children().size();
    list.moveAllChildrenTo(*waiting_);
    // A row that went before its delayed work ran, such as the word that it is shown, starts afresh.
    const auto rows = waiting_->children();
    for (std::size_t i = before; i < rows.size(); ++i) {
        rows[i]->stopAllActions();
    }
    prefetchNext();
}

std::size_t SpareRows::size() const {
    return waiting_ ? waiting_->children().size() : 0;
}

Node* SpareRows::next() const {
    if (!waiting_ || waiting_->children().empty()) return nullptr;
    return waiting_->children().back().get();
}

void SpareRows::prefetchNext() const {
    if (const Node* row = next()) row->prefetch();
}

}  // namespace qf
