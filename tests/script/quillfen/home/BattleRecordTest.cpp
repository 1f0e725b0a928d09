/*
 * Checks the totals of won and lost battles and the percentage shown for them, including damaged
 * counts and very large ones.
 */
#include <climits>

#include <gtest/gtest.h>

#include "script/quillfen/home/model/BattleRecord.h"

namespace qf {
namespace {

// One win in three gives 33% and two give 66%, so nothing is rounded up. A negative count is taken
// as 0: {3, -1} shows 100%, and {-1, -1} has no battles.
TEST(BattleRecord, TheWinRateDropsItsFractionAndShowsNoRateForNoBattles) {
    const struct {
        std::int64_t won;
        std::int64_t lost;
        std::string rate;
    } cases[] = {
        {0, 0, "—"},    {0, 5, "0%"},  {1, 2, "33%"},   {2, 1, "66%"},
        {1, 0, "100%"}, {-4, 2, "0%"}, {3, -1, "100%"}, {-1, -1, "—"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(winRate({each.won, each.lost}), each.rate) << each.won << " won, " << each.lost << " lost";
    }
}

TEST(BattleRecord, CountsAtTheEndsOfTheirFieldsAddUpIn64Bits) {
    const GetOneRoleInfoBackMessage role{.attackWinCount = INT_MAX,
                                         .attackFailCount = INT_MAX,
                                         .defenseWinCount = INT_MAX,
                                         .defenseFailCount = 1};
    // Attack and defence are added per result. Either sum would overflow a 32-bit int.
    const BattleTotals totals = battleTotals(role);
    EXPECT_EQ(totals.won, 2LL * INT_MAX);
    EXPECT_EQ(totals.lost, std::int64_t{INT_MAX} + 1);
    EXPECT_EQ(winRate(totals), "66%");
}

}  // namespace
}  // namespace qf
