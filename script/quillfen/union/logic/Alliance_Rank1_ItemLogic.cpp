/*
 * Keeps one group's members, builds their rows late and stacks them in blocks of 32 under a
 * header. Changes to rows only set flags and ask for a later placement; placeRows then measures
 * what changed, sets the group's height and places the blocks. Positions count upwards from the
 * bottom, so a new height moves the header and the blocks too. The vectors for rows and extents
 * share one index, as do the three for blocks, and must grow and be cleared together.
 */
#include "script/quillfen/union/logic/Alliance_Rank1_ItemLogic.h"

#include <algorithm>

#include "script/framework/command/Views.h"
#include "script/quillfen/union/logic/MemberRows.h"

namespace qf {

namespace {

constexpr std::size_t kRowsPerBlock = 32;

}  // namespace

void Alliance_Rank1_ItemLogic::setView() {
    headerHeight_ = view->image_bg->size().height;
    auto rows = std::make_unique<MemberRows>([this] { placeRows(); });
    rows->setName("rows");
    rows->setVisible(false);
    // Kept before takeHeight runs, which resizes this node. The group starts at the height of its
    // header alone.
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
    // Rows are built once, from the members kept so far. From then on addMember builds each new
    // row itself, so building here again would double them.
    if (!std::exchange(built_, true)) {
        for (const WireLeagueMember& member : kept_)
            addRow(member);
    }
    rowsNode_->setVisible(true);
    // Rows that stood still while the group was folded keep their places; only the group's height is new.
    rowsNode_->placeLater();
}

void Alliance_Rank1_ItemLogic::fold() {
    open_ = false;
    rowsNode_->setVisible(false);
    view->Node_up->setVisible(true);
    view->Node_down->setVisible(false);
    takeHeight(headerHeight_);
}

// Leaves built_ as it is: in a group opened before, members added after this get their rows at
// once. An open group must be placed again to shrink to its header; a folded one already has that
// height.
void Alliance_Rank1_ItemLogic::clear() {
    kept_.clear();
    rows_.clear();
    extents_.clear();
    blocks_.clear();
    blockHeights_.clear();
    changed_.clear();
    rowsNode_->removeAllChildren();
    allChanged_ = true;
    if (open_) rowsNode_->placeLater();
}

void Alliance_Rank1_ItemLogic::addMember(const WireLeagueMember& member) {
    kept_.push_back(member);
    if (!built_) return;
    addRow(member);
    if (open_) rowsNode_->placeLater();
}

void Alliance_Rank1_ItemLogic::addRow(const WireLeagueMember& member) {
    const std::size_t index = rows_.size();
    // Rows 0, 32, 64 and so on each start a new block, so blocks_.back() is the right parent for
    // the row added below.
    if (index % kRowsPerBlock == 0) {
        blocks_.push_back(&rowsNode_->addChild(std::make_unique<MemberRows>()));
        blockHeights_.push_back(0);
        changed_.push_back(true);
    }
    // The captured index stays right because rows are only appended, and clear removes them all
    // together.
    auto& row = addView<Alliance_Members_ItemControl>(
        *blocks_.back(), {.member = member, .onAction = onAction_, .onResize = {this, [this, index] {
                                                                                    onBarToggled(index);
                                                                                }}});
    rows_.emplace_back(row.logic);
    extents_.push_back(kMemberRowPitch);
    allChanged_ = true;
}

void Alliance_Rank1_ItemLogic::onBarToggled(std::size_t index) {
    const auto& row = rows_.at(index);
    extents_[index] = kMemberRowPitch + (row && row->barOpen() ? kActionBarDrop : 0);
    // Row 40 belongs to block 40 / 32 = 1. The mark is set even while the group is folded and
    // waits for the placement at the next opening.
    changed_.at(index / kRowsPerBlock) = true;
    if (open_) rowsNode_->placeLater();
}

void Alliance_Rank1_ItemLogic::placeRows() {
    // A folded group must keep its header's height, so a placement that comes late does nothing
    // and leaves the change flags set.
    if (!open_) return;
    const bool all = std::exchange(allChanged_, false);
    if (all) {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            extents_[i] = kMemberRowPitch + (rows_[i] && rows_[i]->barOpen() ? kActionBarDrop : 0);
    }
    // A bar moves the rows of its own block; the blocks below it move as wholes.
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        if (all || changed_[block]) placeBlock(block);
        changed_[block] = false;
    }
    double height = 0;
    for (const double each : blockHeights_)
        height += each;
    takeHeight(headerHeight_ + height);
    // With block heights of 100 and 50 the total is 150: the first block goes to y = 150 - 0 - 100
    // = 50 and the second to y = 150 - 100 - 50 = 0.
    double top = 0;
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        blocks_[block]->setPosition({0, height - top - blockHeights_[block]});
        top += blockHeights_[block];
    }
}

void Alliance_Rank1_ItemLogic::placeBlock(std::size_t block) {
    const std::size_t first = block * kRowsPerBlock;
    // The last block may be short: with 40 rows, block 1 covers rows 32 to 39.
    const std::size_t end = std::min(first + kRowsPerBlock, rows_.size());
    double height = 0;
    for (std::size_t i = first; i < end; ++i)
        height += extents_[i];
    blockHeights_[block] = height;
    MemberRows& rows = *blocks_[block];
    rows.setSize({node().size().width, height});
    double top = 0;
    for (std::size_t i = first; i < end; ++i) {
        if (rows_[i]) {
            Node& row = rows_[i]->node();
            row.setPosition({0, height - top - row.size().height});
        }
        top += extents_[i];
    }
}

void Alliance_Rank1_ItemLogic::takeHeight(double height) {
    node().setHeight(height);
    rowsNode_->setSize({node().size().width, height - headerHeight_});
    // Puts the header at the top whatever its anchor. With a height of 300, a header of 60 and an
    // anchor of 0.5, y is 300 - 60 + 30 = 270.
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
