/*
 * Checks the rules behind the league's territory and galaxy buff displays, by calling plain
 * functions with no client running. They cover which states have a text, how a buff's name and
 * value become a signed percentage, which cost lines are listed, and which buttons a territory
 * offers. Each table row is one input with its expected result, so a new rule can be added as a
 * row.
 */
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "script/quillfen/union/model/Territory.h"

namespace qf {
namespace {

TEST(TerritoryState, OnlyTheListedStatesHaveAText) {
    for (const int status : {0, 20, 21, 22}) {
        EXPECT_EQ(territoryStateKey(status),
                  "Alliance_LingdiList_GalaxyItemLogic_STATE_" + std::to_string(status));
    }
    // 19 has no text here, although the button rules below treat it as a state of its own.
    for (const int status : {19, -1, 1, 23, 1'000'000}) {
        EXPECT_FALSE(territoryStateKey(status)) << status;
    }
}

// The value is in hundredths of a percent, so 1000 reads as 10% and 250 as 2.5%. The name is cut
// at whichever word comes first, and that word also sets the sign; with the word at the very
// start, nothing but the space and the number remains.
TEST(GalaxyBuffText, TheWordThatSaysWhichWayCutsTheNameAndGivesTheSign) {
    struct Case {
        std::string_view name;
        double hundredths;
        std::string shown;
    };
    for (const auto& [name, hundredths, shown] : std::vector<Case>{
             {"Crystal yield boost", 1000, "Crystal yield +10%"},
             {"Repair time drain", 250, "Repair time -2.5%"},
             {"Shield", 500, "Shield -5%"},  // neither word: shown whole, as a decrease
             {"", 0, " -0%"},                // a galaxy without its row
             {"drain boost", 1, " -0.01%"},  // both: the earlier word holds
             {"boost drain", 1, " +0.01%"},
         }) {
        EXPECT_EQ(signedBuffText(name, "boost", "drain", hundredths), shown) << name;
    }
    // Words that the language table lacks are found nowhere.
    EXPECT_EQ(signedBuffText("Crystal yield boost", "", "", 1000), "Crystal yield boost -10%");
}

// The first four resources each get a line, even at no cost. A fifth line is added for the first
// nonzero cost among the remaining three: here 8 of resource 6, against 7 held. Rows count from 0
// and resources from 1.
TEST(GalaxyBuffCost, TheFifthLineIsTheFirstOwnResourceThatTheBuffCosts) {
    const std::array<Long, 7> held{100, 50, 10, 0, 7, 7, 7};
    const auto lines = buffCostLines({100, 51, 0, 0, 0, 8, 3}, held);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_TRUE(lines[0].met());  // as much as held is enough
    EXPECT_FALSE(lines[1].met());
    EXPECT_TRUE(lines[3].met());
    EXPECT_EQ(lines[4].row, 4);
    EXPECT_EQ(lines[4].resource, 6);  // the seventh is neither shown nor compared
    EXPECT_FALSE(lines[4].met());
    EXPECT_EQ(buffCostIcon(lines[4].resource), "image/icon/NBfanwuzhi_tubiao.png");

    EXPECT_EQ(buffCostLines({}, held).size(), 4U);  // none of its own: four lines, all met
    EXPECT_EQ(buffCostLines({0, 0, 0, 0, 0, 0, 9}, held).back().resource, 7);
    EXPECT_EQ(buffCostIcon(0), "");
    EXPECT_EQ(buffCostIcon(8), "");
}

}  // namespace
}  // namespace qf

namespace qf {
namespace {

// War and peace give the plain enter button whatever the alliance flags say, and so does a wild
// territory. At kPrepare, a held territory that may ally gets the second enter button instead,
// with unite if it is neither ours nor allied, or dissolve if it is allied. In the remaining
// states a held territory shows no button.
TEST(RegionTerritory, TheButtonsFollowTheStateTheHolderAndThePost) {
    constexpr int kNone = 0, kPrepare = 19, kWar = 20, kPeace = 21;
    struct Case {
        TerritorySide side;
        TerritoryButtons shown;
    };
    const TerritoryButtons enter{.firstEnter = true};
    for (const auto& [side, shown] : std::vector<Case>{
             {{.status = kPeace, .wild = false, .mayAlly = true}, enter},
             {{.status = kWar, .wild = false, .mayAlly = true, .allied = true}, enter},
             {{.status = kPrepare, .wild = true, .mayAlly = true}, enter},
             {{.status = kPrepare, .wild = false, .mayAlly = false}, enter},
             {{.status = kPrepare, .wild = false, .mayAlly = true, .ours = true}, {.secondEnter = true}},
             {{.status = kPrepare, .wild = false, .mayAlly = true}, {.secondEnter = true, .unite = true}},
             {{.status = kPrepare, .wild = false, .mayAlly = true, .allied = true},
              {.secondEnter = true, .dissolve = true}},
             {{.status = kNone, .wild = false, .mayAlly = true}, {}},
             {{.status = 22, .wild = false, .mayAlly = true}, {}},
             {{.status = kNone, .wild = true}, enter},
         }) {
        EXPECT_EQ(territoryButtons(side), shown) << side.status << side.wild << side.mayAlly << side.ours;
    }
}

}  // namespace
}  // namespace qf
