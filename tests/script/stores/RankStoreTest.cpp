/*
 * Checks how long the rank store keeps a board before it asks for it again. A case pushes an
 * answer with a refresh time, moves the server's clock by message, then reads the board as a
 * screen would and counts the requests. The clock isn't started here, so it stands still between
 * messages and the limits can be met to the millisecond.
 */
#include "script/network/client2server/Rank.h"
#include "script/network/server2client/Role.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Rank.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

constexpr Long kNow = 1'000'000;

struct RankStore : test::StoreTest {
    Profile_Rank& rank = *l_profile->rank;

    RankStore() { server.push(GC_ROLEINFO_SEND, {.curTimestamp = kNow}); }

    // Type 103 is the board that the cases read as KILL. Forgetting the earlier requests makes
    // asked() count from this answer on.
    void answer(Long nextRefreshTime) {
        server.push(GC_GET_RANK_LIST, {.rankType = 103, .rank = 7, .nextRefreshTime = nextRefreshTime});
        server.clearSent();
    }
    std::size_t asked() { return server.sent(CG_GET_RANK_LIST).size(); }
    /// As a board's screen reads it.
    Shared<RankRecord> read(RankType type) {
        rank.askForRankList(type);
        return rank.getRankList(type);
    }
};

TEST_F(RankStore, ABoardHoldsUntilItsRefreshTimeAndIsAskedForOnEveryReadWithout) {
    EXPECT_FALSE(read(RankType::KILL));
    EXPECT_FALSE(read(RankType::KILL));
    EXPECT_EQ(asked(), 2) << "no answer is pending, so each read asks";

    answer(kNow + 10 * Profile_Rank::kLeastHoldMillis);
    ASSERT_TRUE(read(RankType::KILL));
    EXPECT_EQ(read(RankType::KILL)->rank, 7);
    EXPECT_FALSE(read(RankType::COLLECT)) << "boards are held apart";
    // The one request is for COLLECT; the two reads of KILL were served from the held board.
    EXPECT_EQ(asked(), 1);
}

TEST_F(RankStore, KeepsOnlyTheBoardsThatTheMenuLists) {
    for (const int unknown : {0, 100, 106, 203, -1}) {
        server.push(GC_GET_RANK_LIST, {.rankType = unknown, .rank = 7, .nextRefreshTime = kNow + 600'000});
        EXPECT_FALSE(read(RankType{unknown})) << unknown;
    }
}

TEST_F(RankStore, AnAnswerStaleOnArrivalStandsAWhileRatherThanBeAskedForAtOnce) {
    // Already past when it arrives. Taken at its word, the board would be dropped and asked for on
    // each read, so it's held for kLeastHoldMillis instead.
    answer(kNow - 1);
    EXPECT_TRUE(read(RankType::KILL));
    EXPECT_EQ(asked(), 0);

    server.push(GC_RES_SERVER_TIME, {.curTimestamp = kNow + Profile_Rank::kLeastHoldMillis});
    EXPECT_FALSE(read(RankType::KILL)) << "stale at the server's clock, and dropped";
    EXPECT_EQ(asked(), 1);
}

TEST_F(RankStore, AnAnswerEndsAtItsRefreshTimeAndALogoutForgetsIt) {
    // Twice the least hold, so here the refresh time decides and not the minimum.
    answer(kNow + 2 * Profile_Rank::kLeastHoldMillis);
    server.push(GC_RES_SERVER_TIME, {.curTimestamp = kNow + 2 * Profile_Rank::kLeastHoldMillis});
    EXPECT_FALSE(read(RankType::KILL)) << "a refresh time equal to the clock has passed";

    answer(kNow + 10 * Profile_Rank::kLeastHoldMillis);
    // The refresh time is still far off, so only the logout can explain the missing board.
    l_profile->clear();
    server.clearSent();
    EXPECT_FALSE(read(RankType::KILL));
    EXPECT_EQ(asked(), 1);
}

}  // namespace
}  // namespace qf
