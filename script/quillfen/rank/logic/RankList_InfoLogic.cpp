/*
 * Shows one leaderboard. updateView sets the titles for its board and fills the list, and a
 * CG_GET_RANK_LIST answer runs updateList again from the store. A refill first takes the old rows
 * back as spares; addRow then uses a spare, else a clone of the first row's tree, and builds a row
 * from nothing only when it has neither.
 */
#include "script/quillfen/rank/logic/RankList_InfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Rank.h"
#include "script/quillfen/rank/logic/RankListInfo_ItemLogic.h"
#include "script/stores/Profile.h"

namespace qf {

void RankList_InfoLogic::setView() {
    view->listView_bag->setShowScrollBar(true);
}

void RankList_InfoLogic::addSlot() {
    redrawOn(&RankList_InfoLogic::updateList, CG_GET_RANK_LIST);
}

void RankList_InfoLogic::updateView(const RankType& board) {
    if (!isKnownBoard(board)) return;
    board_ = board;
    const std::string id = std::to_string(toInt(board));
    view->label_title->setText(l_lang->getClientText("RANK_NAME_TYPE_" + id));
    if (isAllianceBoard(board)) view->Text_2->setText(l_lang->getClientText("MY_UNION"));
    view->Text_zdl->setText(l_lang->getClientText("RANK_NAME_TYPE_NAME_" + id));
    updateList();
}

void RankList_InfoLogic::updateList() {
    // An answer can arrive before a known board has been set.
    if (!board_) return;
    ListView& list = *view->listView_bag;
    // The fill must stop before its rows are taken, or it would go on adding entries of the old
    // answer.
    stopFilling(list);
    spares_.takeAll(list);
    pattern_.reset();
    l_profile->rank->askForRankList(*board_);
    const auto answer = l_profile->rank->getRankList(*board_);
    // The list stays empty until an answer is there.
    if (!answer) return;
    view->Text_Number->setText(std::to_string(answer->rank));
    // Each row holds its entry where the answer has it, which the fill keeps until its last row.
    const RankType board = *board_;
    fillStaggered(list, answer->rankList.size(),
                  {this, [this, answer, board](std::size_t index) {
                       addRow({Shared<WireRank>(answer, &answer->rankList[index]), board});
                   }});
}

void RankList_InfoLogic::addRow(const RankRowArgs& row) {
    ListView& list = *view->listView_bag;
    if (spares_.addTo<RankListInfo_ItemControl>(list, row)) return;
    if (pattern_) {
        adoptView<RankListInfo_ItemControl>(list.addChild(pattern_->clone()), row);
        return;
    }
    auto first = makeView<RankListInfo_ItemControl>(row);
    // Cloned before the move below gives the node away.
    pattern_ = first.node->clone();
    list.addChild(std::move(first.node));
}

}  // namespace qf
