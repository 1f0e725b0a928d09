#include "script/quillfen/bounty/logic/Map_SPLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/component/Grid.h"
#include "script/mvc/instance/command/Views.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/quillfen/bounty/logic/MapSP_ItemLogic.h"
#include "script/quillfen/bounty/model/Pieces.h"

namespace qf {
namespace {

constexpr std::size_t kColumns = 4;

}  // namespace

void Map_SPLogic::updateView(const PointMenuArgs& args) {
    const bool exploration = args.infoType == PointKind::Exploration;
    view->label_title->setText(l_lang->getClientText(exploration ? "TANSUOSUIPIAN" : "XUANSHANGSUIPIAN"));
    for (const auto& piece :
         l_profile->item->getItemListWithTypeAndBranch(ItemType::Miscellaneous, pieceBranch(args.infoType))) {
        pieces_.push_back(piece);
    }
    std::ranges::sort(pieces_, {}, &ItemRecord::itemId);
    view->tishi_1->setVisible(pieces_.empty());
    view->listView_bag->setShowScrollBar(true);
    fillGridByRows(*view->listView_bag, pieces_.size(), kColumns, {this, &Map_SPLogic::addCell});
    showInfo();
}

void Map_SPLogic::addCell(std::size_t index) {
    const Shared<ItemRecord>& piece = pieces_[index];
    const ItemCell fill{.itemId = piece->itemId,
                        .num = piece->num,
                        .selectCallback = {this, [this](MapSP_ItemLogic& cell) { select(cell); }}};
    std::unique_ptr<Node> node;
    MapSP_ItemLogic* cell = nullptr;
    if (!prototype_) {
        auto made = makeView<MapSP_ItemControl>(fill);
        prototype_ = made.node->clone();
        node = std::move(made.node);
        cell = made.control.logic;
    } else {
        node = prototype_->clone();
        cell = adoptView<MapSP_ItemControl>(*node, fill).logic;
    }
    addGridCell(*view->listView_bag, kColumns, std::move(node));
    cell->setSelected(index == 0);
    if (index == 0) {
        selected_ = cell;
        selectedPiece_ = piece;
        showInfo();
    }
}

void Map_SPLogic::select(MapSP_ItemLogic& cell) {
    if (selected_.get() == &cell) return;
    if (selected_) selected_->setSelected(false);
    cell.setSelected(true);
    selected_ = &cell;
    const auto found = std::ranges::find(pieces_, cell.item().itemId,
                                         [](const auto& piece) { return std::optional{piece->itemId}; });
    selectedPiece_ = found == pieces_.end() ? nullptr : *found;
    showInfo();
}

void Map_SPLogic::showInfo() {
    view->MapSP_Name->setText(selectedPiece_ ? selectedPiece_->name : std::string{});
    view->Text_Desc->setText(selectedPiece_ ? selectedPiece_->desc : std::string{});
    view->Button_14->setTouchable(selectedPiece_ != nullptr);
}

void Map_SPLogic::onButton_14Click() {
    if (!selectedPiece_) return;
    const int pieceId = selectedPiece_->itemId;
    goBack();
    l_command->createModule(modules::BountyMap_Synthesis, pieceId);
}

}  // namespace qf
