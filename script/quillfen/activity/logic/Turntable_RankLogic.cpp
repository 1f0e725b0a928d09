/*
 * Lists the lottery's ranked players with their prizes. The answer names the lottery as well as
 * the players, so the brackets can be read from the sheet only once it is there; each player's
 * rank is then matched against them.
 */
#include "script/quillfen/activity/logic/Turntable_RankLogic.h"

#include "platform/widget/ListView.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/activity/logic/Turntable_RankItem1Logic.h"
#include "script/quillfen/activity/model/Wheel.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

namespace {

// The sheet holds the brackets of more than one lottery, so rows with another lottery's id are
// skipped; an unknown id gives an empty list.
std::vector<wheel::Bracket> bracketsOf(int lotteryId) {
    const auto& sheet = l_cfg2profile->lottery_lottery_rank;
    std::vector<wheel::Bracket> brackets;
    for (const std::string& key : sheet.getKeyList()) {
        if (sheet.getLotteryID(key) != lotteryId) continue;
        brackets.push_back({sheet.getRankNum(key), sheet.getRankPrize<int>(key)});
    }
    return brackets;
}

}  // namespace

void Turntable_RankLogic::requestMsg() {
    ask(CG_GET_LOTTERY_RANK, &Turntable_RankLogic::updateLottery);
}

void Turntable_RankLogic::updateLottery(const GetLotteryRankBackMessage& ranking) {
    // Read once for the whole answer, since all its players share one lottery.
    const auto brackets = bracketsOf(ranking.lotteryBeanId);
    for (const WireLotteryRank& entry : ranking.rankList) {
        addView<Turntable_RankItem1Control>(*view->ListView, {entry, wheel::prizeOf(brackets, entry.rank)});
    }
}

}  // namespace qf
