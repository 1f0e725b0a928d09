#pragma once

#include "script/network/server2client/Activity.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/Turntable_RankControl.h"

namespace qf {

/// The lottery's ranking: every player of the answer, in order, each with the chest that the place wins.
class Turntable_RankLogic final : public Logic<Turntable_RankControl> {
public:
    void requestMsg() override;

    /// Adds the answer's players to those listed.
    void updateLottery(const GetLotteryRankBackMessage& ranking);
};

}  // namespace qf
