/*
 * Shows one board in the menu and opens it on a tap. updateView keeps the board for that tap, asks
 * the store for the list and then reads what the store already holds.
 */
#include "script/quillfen/rank/logic/RankList_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/rank/Modules.h"
#include "script/stores/Profile.h"

namespace qf {

void RankList_ItemLogic::updateView(const RankType& board) {
    board_ = board;
    view->Text_zdl->setText(l_lang->getClientText("RANK_NAME_TYPE_" + std::to_string(toInt(board))));
    l_profile->rank->askForRankList(board);
    const auto answer = l_profile->rank->getRankList(board);
    // With no answer the place is blanked and Text_wdpm hidden.
    view->Text_24->setText(answer ? std::to_string(answer->rank) : "");
    view->Text_wdpm->setVisible(answer != nullptr);
}

void RankList_ItemLogic::onButton_zdlClick() {
    l_command->createModule(modules::RankList_Info, board_);
}

}  // namespace qf
