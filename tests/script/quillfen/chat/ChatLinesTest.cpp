/*
 * Checks the chat's paging and trimming sums, its sender names, and how a galaxy number and a slot
 * become a place on the star map.
 */
#include <gtest/gtest.h>

#include "script/quillfen/chat/model/ChatLines.h"

namespace qf {
namespace {

TEST(ChatLines, EachPullBringsTheSliceJustOlderThanTheRowsShown) {
    // Each result is a zero-based first index and a count, with at most 11 lines a pull. With 11
    // of 30 shown, 19 are older, and the last 11 of those start at index 8.
    const struct {
        std::size_t shown;
        std::size_t total;
        OlderLines older;
    } cases[] = {
        {0, 30, {19, 11}},  // the first display: records 20 to 30
        {11, 30, {8, 11}},  // records 9 to 19
        {22, 30, {0, 8}},   // records 1 to 8
        {30, 30, {}},       // nothing older
        {40, 30, {}},       // more rows than records: nothing, and no wrap
        {0, 0, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(olderLines(each.shown, each.total), each.older) << each.shown << " of " << each.total;
    }
}

TEST(ChatLines, OnlyRowsBeyondAHundredAreTrimmed) {
    EXPECT_EQ(rowsToTrim(105), 5);
    EXPECT_EQ(rowsToTrim(100), 0);
    EXPECT_EQ(rowsToTrim(0), 0);
}

TEST(ChatLines, BubblesTagTheSenderInParenthesesAndThePrivateChatInBrackets) {
    const WireChatLine tagged{.chatRoleName = "Ilsa", .chatLeagueShort = "LNT"};
    const WireChatLine untagged{.chatRoleName = "Wren"};
    EXPECT_EQ(bubbleSender(tagged), "[LNT]Ilsa");
    EXPECT_EQ(addressee(tagged), "[LNT]Ilsa");
    EXPECT_EQ(bubbleSender(untagged), "Wren");
    EXPECT_EQ(addressee(untagged), "Wren");
}

TEST(ChatLines, ABaseOffTheMapHasNoPlace) {
    // Galaxies run in rows of 100: number 101 is column 1 of row 2, and 3000 is the last, at
    // column 100 of row 30. Slots run from 1 to 20.
    EXPECT_EQ(baseOf(100, 3), (StarPlace{{100, 1}, 3}));
    EXPECT_EQ(baseOf(101, 20), (StarPlace{{1, 2}, 20}));
    EXPECT_EQ(baseOf(3000, 1), (StarPlace{{100, 30}, 1}));
    for (const auto& [galaxy, slot] : {std::pair{0, 3}, {3001, 3}, {-5, 3}, {100, 0}, {100, 21}}) {
        EXPECT_FALSE(baseOf(galaxy, slot)) << galaxy << ", " << slot;
    }
    EXPECT_FALSE(galaxyOnMap(Long{1} << 40)) << "no cut to 32 bits that lands on the map";
    EXPECT_EQ(galaxyOnMap(1450), 1450);
}

}  // namespace
}  // namespace qf
