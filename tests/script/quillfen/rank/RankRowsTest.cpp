/*
 * Checks how a leaderboard entry becomes two lines of text, depending on the board, and which
 * places have a picture.
 */
#include <memory>

#include <gtest/gtest.h>

#include "script/base/util/Number.h"
#include "script/quillfen/rank/model/RankRows.h"

namespace qf {
namespace {

// An empty tag must leave no brackets behind, so the loner is plain "Wren". A flagship name that
// cannot be found gives an empty first line, while the second still names the commander.
TEST(RankRows, EachGroupOfBoardsNamesItsEntriesItsOwnWay) {
    const WireRank entry{.param1 = "ASH", .param2 = "Ashen Meridian", .roleId = 905, .roleName = "Sable"};
    const WireRank loner{.param1 = "", .param2 = "", .roleName = "Wren"};
    const struct {
        RankType board;
        WireRank entry;
        RankLines lines;
    } cases[] = {
        {RankType::BATTLE_PORER, entry, {"[ASH]Sable", "Ashen Meridian"}},
        {RankType::COLLECT, loner, {"Wren", ""}},
        {RankType::KILL_UNION, entry, {"[ASH]Ashen Meridian", "Sable"}},
        {RankType::SHIP_LEVE, {.param1 = "no such flagship", .roleName = "Sable"}, {"", "Sable"}},
    };
    for (const auto& each : cases) {
        const RankLines lines = linesOf({std::make_shared<const WireRank>(each.entry), each.board});
        EXPECT_EQ(lines.first, each.lines.first) << toInt(each.board);
        EXPECT_EQ(lines.second, each.lines.second) << toInt(each.board);
    }
}

TEST(RankRows, OnlyTheFirstThreePlacesHavePictures) {
    for (const int place : {1, 2, 3})
        EXPECT_TRUE(hasPlacePicture(place)) << place;
    // Zero and negative places count as having no picture.
    for (const int place : {0, -1, 4, 1000})
        EXPECT_FALSE(hasPlacePicture(place)) << place;
}

}  // namespace
}  // namespace qf
