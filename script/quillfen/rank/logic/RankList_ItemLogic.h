#pragma once

#include "script/quillfen/rank/control/RankList_ItemControl.h"
#include "script/stores/Profile_Rank.h"

namespace qf {

/// A board in the menu, with the player's place if the store holds the board. It hears no answers: a board
/// asked for now shows its place the next time the menu opens.
class RankList_ItemLogic final : public PartLogic<RankList_ItemControl, RankType> {
public:
    void updateView(const RankType& board) override;

    void onButton_zdlClick();

private:
    RankType board_ = RankType::BATTLE_PORER;
};

}  // namespace qf
