/*
 * Fills the menu's scroll view with one row for each board, in the order that RankListType gives
 * them.
 */
#include "script/quillfen/rank/logic/RankListLogic.h"

#include "script/framework/command/Views.h"
#include "script/quillfen/rank/logic/RankList_ItemLogic.h"

namespace qf {

void RankListLogic::updateView() {
    for (const RankType board : RankListType)
        addView<RankList_ItemControl>(*view->ScrollView_1, board);
}

}  // namespace qf
