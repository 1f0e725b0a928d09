/*
 * Lists the held pieces of one kind in a grid and follows the chosen one by its position in
 * pieces_. updateView collects and sorts the pieces, and the grid then calls addCell for each cell
 * it builds. A tap comes back through select, which redraws the cells concerned and the details
 * below.
 */
#include "script/quillfen/bounty/logic/Map_SPLogic.h"

#include <algorithm>
#include <utility>

#include "script/base/language/Lang.h"
#include "script/component/Grid.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/bounty/logic/MapSP_ItemLogic.h"
#include "script/rules/bounty/Pieces.h"
#include "script/stores/Profile.h"

namespace qf {
namespace {

// Used both to fill the rows and to place the cells, which have to agree: nine pieces make rows of
// 4, 4 and 1.
constexpr std::size_t kColumns = 4;

}  // namespace

void Map_SPLogic::updateView(const PointMenuArgs& args) {
    const bool exploration = args.infoType == PointKind::Exploration;
    view->label_title->setText(l_lang->getClientText(exploration ? "TANSUOSUIPIAN" : "XUANSHANGSUIPIAN"));
    for (const auto& piece :
         l_profile->item->getItemListWithTypeAndBranch(ItemType::Miscellaneous, pieceBranch(args.infoType))) {
        pieces_.push_back(piece);
    }
    // Sorted before any cell exists, because cells_ and selected_ hold positions in this list and
    // a later reorder would break them.
    std::ranges::sort(pieces_, {}, &ItemRecord::itemId);
    view->tishi_1->setVisible(pieces_.empty());
    view->listView_bag->setShowScrollBar(true);
    fillGridByRows(*view->listView_bag, pieces_.size(), kColumns, {this, &Map_SPLogic::addCell});
    showInfo();
}

// An empty selected_ equals no index, so addCell has to choose the first piece before it calls
// this for the frame to show.
ItemCell Map_SPLogic::fillOf(std::size_t index) {
    return {.itemId = pieces_[index]->itemId,
            .num = pieces_[index]->num,
            .selected = selected_ == index,
            .selectCallback = {this, &Map_SPLogic::select}};
}

void Map_SPLogic::addCell(std::size_t index) {
    // The first piece is chosen as its cell appears.
    if (index == 0) selected_ = 0;
    std::unique_ptr<Node> node;
    MapSP_ItemLogic* cell = nullptr;
    if (!prototype_) {
        auto made = makeView<MapSP_ItemControl>(fillOf(index));
        prototype_ = made.node->clone();
        node = std::move(made.node);
        cell = made.control.logic;
    } else {
        node = prototype_->clone();
        cell = adoptView<MapSP_ItemControl>(*node, fillOf(index)).logic;
    }
    // Sized for all pieces at once, so select can look up a cell that has not been built and find
    // it null.
    cells_.resize(pieces_.size());
    cells_[index] = cell;
    addGridCell(*view->listView_bag, kColumns, std::move(node));
    if (index == 0) showInfo();
}

// Finds the piece by item id; a cell without one matches nothing and is ignored.
void Map_SPLogic::select(const ItemCell& tapped) {
    const auto found = std::ranges::find(pieces_, tapped.itemId,
                                         [](const auto& piece) { return std::optional{piece->itemId}; });
    if (found == pieces_.end()) return;
    const auto index = static_cast<std::size_t>(found - pieces_.begin());
    if (selected_ == index) return;
    // selected_ changes before the redraw because fillOf reads it. Going from piece 0 to piece 5
    // refills just those two cells, and skips one that is not there.
    const auto previous = std::exchange(selected_, index);
    for (const auto each : {previous, selected_}) {
        if (each && cells_[*each]) cells_[*each]->updateView(fillOf(*each));
    }
    showInfo();
}

void Map_SPLogic::showInfo() {
    const Shared<ItemRecord> piece = selected_ ? pieces_[*selected_] : nullptr;
    view->MapSP_Name->setText(piece ? piece->name : std::string{});
    view->Text_Desc->setText(piece ? piece->desc : std::string{});
    view->Button_14->setTouchable(piece != nullptr);
}

void Map_SPLogic::onButton_14Click() {
    if (!selected_) return;
    // Read before goBack leaves this screen. The synthesis accepts a piece's id and finds the map
    // itself through mapOfItem.
    const int pieceId = pieces_[*selected_]->itemId;
    goBack();
    l_command->createModule(modules::BountyMap_Synthesis, pieceId);
}

}  // namespace qf
