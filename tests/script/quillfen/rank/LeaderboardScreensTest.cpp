/*
 * Tests the leaderboard list against answers that are stale, meant for another board, or newer
 * than the rows on screen. Answers are built by board() and pushed before or after the screen
 * opens; the list fills over time, so a test settles before it counts rows.
 */
#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Rank.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/rank/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr Long kNow = 5'000'000;

struct LeaderboardScreens : testing::Test, test::TestClient {
    // Sets the client's time, against which the refresh times of the boards are measured.
    LeaderboardScreens() { server.push(GC_ROLEINFO_SEND, {.curTimestamp = kNow}); }

    GetRankListBackMessage board(int entries, Long nextRefreshTime) {
        GetRankListBackMessage answer{
            .rankType = toInt(RankType::KILL), .rank = 2, .nextRefreshTime = nextRefreshTime};
        for (int place = 1; place <= entries; ++place)
            answer.rankList.push_back({.roleId = 900 + place, .roleName = "Commander", .rank = place});
        return answer;
    }
    std::size_t rows() const {
        return dynamic_cast<ListView&>(*shown("RankList_Info/listView_bag")).itemCount();
    }
};

TEST_F(LeaderboardScreens, AStaleAnswerFillsTheBoardWithoutAskingAgainAndAgain) {
    l_command->createModule(modules::RankList_Info, RankType::KILL);
    settle();
    // Drops what opening the screen sent, so that the later check sees just requests caused by the
    // answer.
    server.clearSent();
    // The refresh time is already a minute past. If the screen asked again whenever an answer
    // looked stale, each reply would trigger the next request.
    server.push(GC_GET_RANK_LIST, board(5, kNow - 60'000));
    wait(2);
    EXPECT_EQ(rows(), 5);
    EXPECT_THAT(server.sent(CG_GET_RANK_LIST), testing::IsEmpty());
}

TEST_F(LeaderboardScreens, AnAnswerForAnotherBoardBuildsTheListAgainFromTheStore) {
    server.push(GC_GET_RANK_LIST, board(3, kNow + 3'600'000));
    l_command->createModule(modules::RankList_Info, RankType::KILL);
    settle();
    EXPECT_EQ(rows(), 3);
    // The COLLECT board has one entry. Ending with three rows again proves that the list was
    // refilled from the stored KILL board.
    auto other = board(1, kNow + 3'600'000);
    other.rankType = toInt(RankType::COLLECT);
    server.push(GC_GET_RANK_LIST, other);
    wait(0.05);
    EXPECT_LT(rows(), 3) << "emptied and filling again";
    settle();
    EXPECT_EQ(rows(), 3);
}

TEST_F(LeaderboardScreens, ANewAnswerFillsTheRowsShownBeforeWithTheirNewPlaces) {
    server.push(GC_GET_RANK_LIST, board(3, kNow + 3'600'000));
    l_command->createModule(modules::RankList_Info, RankType::KILL);
    settle();
    auto& list = dynamic_cast<ListView&>(*shown("RankList_Info/listView_bag"));
    const Node* first = list.item(0);
    auto later = board(4, kNow + 3'600'000);
    for (WireRank& entry : later.rankList)
        entry.rank += 3;
    server.push(GC_GET_RANK_LIST, later);
    settle();

    ASSERT_EQ(rows(), 4);
    // The same node is used again, so whatever the old place set on it must be undone. Places 4 to
    // 7 need the medal hidden and the number shown, index 0 reading "4"; going back to places 1 to
    // 3 needs the reverse.
    EXPECT_EQ(list.item(0), first);
    for (std::size_t i = 0; i < rows(); ++i) {
        Node& row = *list.item(i);
        EXPECT_FALSE(row.find("Image_medal")->visible()) << i;
        EXPECT_TRUE(row.find("textRank")->visible()) << i;
        EXPECT_EQ(dynamic_cast<Text&>(*row.find("textRank")).text(), std::to_string(i + 4));
    }

    // And back to the places that have pictures.
    server.push(GC_GET_RANK_LIST, board(3, kNow + 3'600'000));
    settle();
    ASSERT_EQ(rows(), 3);
    for (std::size_t i = 0; i < rows(); ++i) {
        Node& row = *list.item(i);
        EXPECT_TRUE(row.find("Image_medal")->visible()) << i;
        EXPECT_FALSE(row.find("textRank")->visible()) << i;
    }
}

}  // namespace
}  // namespace qf
