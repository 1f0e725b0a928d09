#include "script/quillfen/union/logic/Alliance_Rank1_ItemLogic.h"

#include "script/mvc/instance/command/Views.h"
#include "script/quillfen/union/logic/MemberRows.h"

namespace qf {

void Alliance_Rank1_ItemLogic::setView() {
    headerHeight_ = view->image_bg->size().height;
    auto rows = std::make_unique<MemberRows>([this] { placeRows(); });
    rows->setName("rows");
    rows->setVisible(false);
    rowsNode_ = &node().addChild(std::move(rows));
    takeHeight(headerHeight_);
}

void Alliance_Rank1_ItemLogic::updateView() {
    if (!std::exchange(shownOnce_, true)) open();
}

void Alliance_Rank1_ItemLogic::onImage_bgClick() {
    if (open_) {
        fold();
    } else {
        open();
    }
}

void Alliance_Rank1_ItemLogic::open() {
    open_ = true;
    view->Node_up->setVisible(false);
    view->Node_down->setVisible(true);
    if (!std::exchange(built_, true)) {
        for (const WireLeagueMember& member : kept_)
            addRow(member);
    }
    rowsNode_->setVisible(true);
    rowsNode_->placeLater();
}

void Alliance_Rank1_ItemLogic::fold() {
    open_ = false;
    rowsNode_->setVisible(false);
    view->Node_up->setVisible(true);
    view->Node_down->setVisible(false);
    takeHeight(headerHeight_);
}

void Alliance_Rank1_ItemLogic::clear() {
    kept_.clear();
    rows_.clear();
    rowsNode_->removeAllChildren();
    if (open_) rowsNode_->placeLater();
}

void Alliance_Rank1_ItemLogic::addMember(const WireLeagueMember& member) {
    kept_.push_back(member);
    if (!built_) return;
    addRow(member);
    if (open_) rowsNode_->placeLater();
}

void Alliance_Rank1_ItemLogic::addRow(const WireLeagueMember& member) {
    auto& row = addView<Alliance_Members_ItemControl>(
        *rowsNode_, {.member = member, .onAction = onAction_, .onResize = {this, [this] {
                                                                               if (open_)
                                                                                   rowsNode_->placeLater();
                                                                           }}});
    rows_.emplace_back(row.logic);
}

void Alliance_Rank1_ItemLogic::placeRows() {
    if (!open_) return;
    std::vector<bool> bars;
    bars.reserve(rows_.size());
    for (const auto& row : rows_)
        bars.push_back(row && row->barOpen());
    const RowStacking stacking = stackRows(bars);
    takeHeight(headerHeight_ + stacking.height);
    const double top = stacking.height;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i]) continue;
        Node& row = rows_[i]->node();
        row.setPosition({0, top - stacking.tops[i] - row.size().height});
    }
}

void Alliance_Rank1_ItemLogic::takeHeight(double height) {
    node().setHeight(height);
    rowsNode_->setSize({node().size().width, height - headerHeight_});
    view->image_bg->setY(height - headerHeight_ + view->image_bg->anchor().y * headerHeight_);
}

std::vector<const Alliance_Members_ItemLogic*> Alliance_Rank1_ItemLogic::rows() const {
    rowsNode_->placeNow();
    std::vector<const Alliance_Members_ItemLogic*> shown;
    for (const auto& row : rows_) {
        if (row) shown.push_back(row.get());
    }
    return shown;
}

}  // namespace qf
