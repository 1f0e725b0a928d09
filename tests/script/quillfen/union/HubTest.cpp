/*
 * Drives the alliance hub through a test client: pushed server messages set the league and the
 * player's post, taps and direct calls play the user, and the checks read the screen and the
 * requests sent. Most steps end in settle(), which lets the screens catch up before they are read.
 * Leaving takes several steps: the click asks for the war marks, their answer either refuses or
 * raises a question, and only a confirmed question sends the request. One test stands apart and
 * checks the tile layout on plain data.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/widget/Image.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/League.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/Queue.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_MenuLogic.h"
#include "script/quillfen/union/model/Hub.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

TEST(HubTiles, VisibleTilesCloseRanksInRowsOfFourAndHiddenOnesKeepTheirPlace) {
    // The second tile is hidden, so the third moves into its place at 236, the fourth into 372,
    // and the fifth climbs from the lower row to 508, 500. The sixth then starts the lower row at
    // 100. The result keeps one entry per tile, hidden ones included, so positions can be matched
    // to tiles by index.
    const std::vector<Tile> tiles{{{100, 500}}, {{236, 500}, false}, {{372, 500}},       {{508, 500}},
                                  {{100, 364}}, {{236, 364}},        {{372, 364}, false}};
    EXPECT_THAT(closeRanks(tiles),
                testing::ElementsAre(Vec2{100, 500}, Vec2{236, 500}, Vec2{236, 500}, Vec2{372, 500},
                                     Vec2{508, 500}, Vec2{100, 364}, Vec2{372, 364}));
    EXPECT_TRUE(closeRanks({}).empty());
}

struct HubTest : testing::Test, test::TestClient {
    void openAs(JobType job) {
        // League and post are pushed before the hub is created, so it opens with both already
        // known. Tests that need another level push the league again afterwards.
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1,
                                       .leagueId = 801,
                                       .leagueName = "Lantern Compact",
                                       .leagueShort = "LNT",
                                       .leagueImg = "1",
                                       .leagueLevel = 4});
        server.push(GC_GETROLELEAGUEINFO, {.leagueJob = toInt(job)});
        l_command->createModule(modules::Alliance_Menu);
        settle();
    }

    static Alliance_MenuLogic* hub() {
        return l_command->getLogic<Alliance_MenuLogic>(modules::Alliance_Menu);
    }

    /// The management squares in view, by name, and where each stands.
    std::vector<std::pair<std::string, Vec2>> managementTiles() {
        // The squares are looked up only after this tap and the settle that follows it.
        tap("Alliance_Menu/Button_Info");
        settle();
        std::vector<std::pair<std::string, Vec2>> tiles;
        // The names stand in layout order, which lets the caller compare the result by index. A
        // square that is hidden gives null from shown() and is skipped, so the list holds just
        // what the post can see.
        for (const char* name : {"Button_cy", "Button_rm", "Button_sq", "Button_qt", "Button_gg", "Button_kj",
                                 "Button_jd", "Button_jc", "Button_xx", "Button_js", "Button_qz"}) {
            if (const Node* tile = shown(std::string{"Alliance_Menu/Node_2/"} + name))
                tiles.emplace_back(name, tile->position());
        }
        return tiles;
    }
};

TEST_F(HubTest, EachPostSeesTheManagementSquaresItMayUseInRowsOfFour) {
    // Button_xx and Button_qz are looked for but belong to no post here, so seeing either would
    // fail the size check. A post of 0 gets the same squares as a plain member.
    const std::vector<std::pair<JobType, std::vector<std::string>>> cases{
        {JobType::LEADER,
         {"Button_cy", "Button_rm", "Button_sq", "Button_qt", "Button_gg", "Button_kj", "Button_jd",
          "Button_jc", "Button_js"}},
        {JobType::DEPUTY,
         {"Button_cy", "Button_rm", "Button_sq", "Button_qt", "Button_gg", "Button_kj", "Button_jd",
          "Button_jc"}},
        {JobType::MILITARY, {"Button_cy", "Button_sq", "Button_qt", "Button_kj", "Button_jd", "Button_jc"}},
        {JobType::TECHNOLOGY, {"Button_cy", "Button_sq", "Button_qt", "Button_kj", "Button_jc"}},
        {JobType::MEMBERS, {"Button_cy", "Button_sq", "Button_qt", "Button_kj", "Button_jc"}},
        {JobType{0}, {"Button_cy", "Button_sq", "Button_qt", "Button_kj", "Button_jc"}},
    };
    for (const auto& [job, names] : cases) {
        openAs(job);
        const auto tiles = managementTiles();
        // A wrong count has to stop the test here: the lines below read the front tile and index
        // names by k.
        ASSERT_EQ(tiles.size(), names.size()) << toInt(job);
        const Vec2 first = tiles.front().second;
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            EXPECT_EQ(tiles[k].first, names[k]) << toInt(job);
            // Places are measured from the first square, with y falling from row to row. For k = 5
            // the square stands one step right and one step down.
            EXPECT_EQ(tiles[k].second, (Vec2{first.x + kTileStep * static_cast<double>(k % 4),
                                             first.y - kTileStep * static_cast<double>(k / 4)}))
                << toInt(job) << " " << names[k];
        }
        // The next post needs a hub built from scratch, so this one goes before openAs creates
        // another.
        l_command->destoryModule(modules::Alliance_Menu);
        settle();
    }
}

TEST_F(HubTest, TheHeaderOverAnEmptyTableShowsZerosAndTheFirstEmblemAndBadge) {
    // No league or post is pushed first, so the hub has to draw itself from an empty store.
    l_command->createModule(modules::Alliance_Menu);
    settle();
    EXPECT_EQ(textOf("Alliance_Menu/Text_Number_2"), "");
    EXPECT_EQ(textOf("Alliance_Menu/Text_Number_4"), "") << "no tag, not empty brackets";
    EXPECT_EQ(textOf("Alliance_Menu/Text_Number_10"), "0/0");
    EXPECT_EQ(textOf("Alliance_Menu/Text_Number_12"), "LV.0");
    // The result of shown() is dereferenced unchecked, so the image must be in view when this is
    // called.
    const auto image = [this](const std::string& name) {
        return dynamic_cast<const Image&>(*shown("Alliance_Menu/Image_Zhong/" + name)).image();
    };
    EXPECT_EQ(image("Image_Icon"), "image/union/icon_1.png");
    // Level 0 is written as it is in the text above, but the badge comes from the row of level 1.
    // Reading the name from the sheet keeps the check true when the sheet changes.
    EXPECT_EQ(image("Image_16"),
              "image/union/" + std::string{l_cfg2profile->league_league_member.getLeagueIcon(1)});
}

TEST_F(HubTest, TheLevelUpAsksThePostFirstAndThenWhetherTheAllianceCanGrow) {
    // Taken from the sheet, so the cases stay at the edge of the table however many levels it has.
    const int top = l_cfg2profile->league_league_member.sortedIds().back();
    struct Case {
        JobType job;
        int level;
        const char* says;  ///< Or nothing, where the level-up screen opens.
    };
    // A member at the top level fails both conditions and must hear about the post, which proves
    // the order. A level of top + 1, beyond the table, still counts as the highest, and top - 1 is
    // the last one that can grow.
    for (const Case& each : std::vector<Case>{{JobType::MEMBERS, top, "does not allow"},
                                              {JobType::DEPUTY, top, "highest level"},
                                              {JobType::LEADER, top + 1, "highest level"},
                                              {JobType::LEADER, top - 1, nullptr}}) {
        openAs(each.job);
        // Replaces the level 4 that openAs pushed; the post stays.
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801, .leagueLevel = each.level});
        settle();
        tap("Alliance_Menu/Button_1");
        settle();
        const bool opened = l_command->getModuleByName(modules::Alliance_Upgrade.name) != nullptr;
        EXPECT_EQ(opened, each.says == nullptr) << toInt(each.job) << " at " << each.level;
        if (each.says) {
            EXPECT_TRUE(sees(each.says)) << toInt(each.job) << " at " << each.level;
        }
        // Both screens are closed whether or not the upgrade opened, so that the next case cannot
        // find one left over.
        l_command->destoryModule(modules::Alliance_Upgrade);
        l_command->destoryModule(modules::Alliance_Menu);
        settle();
    }
}

TEST_F(HubTest, ALeaderWhoLeavesInPeaceTimeIsAskedToDisbandAndNoOneLeavesAtWar) {
    openAs(JobType::MEMBERS);
    hub()->onButton_tcClick();
    ASSERT_EQ(server.sent(CG_LEAGUE_MARKINFO).size(), 1U);
    // The click has only sent the look-up so far; this answer decides. The pairs 20, 19 here and
    // 20, 21 below differ in the second status alone, and that one turns a refusal into a
    // question.
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{{.status = 20}, {.status = 19}}});
    settle();
    EXPECT_TRUE(sees("only leave while"));
    EXPECT_FALSE(shown("AlertPanel"));

    server.push(GC_GETROLELEAGUEINFO, {.leagueJob = toInt(JobType::LEADER)});
    hub()->onButton_tcClick();
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{{.status = 20}, {.status = 21}}});
    settle();
    EXPECT_THAT(textOf("AlertPanel/label_text"), testing::StartsWith("Disband Lantern Compact?"));
    tap("AlertPanel/button_confirm");
    // The same button and the same question lead a leader to the disband request, and the quit
    // request must not go out beside it.
    EXPECT_EQ(server.sent(CG_DISBANDLEAGUE).size(), 1U);
    EXPECT_TRUE(server.sent(CG_QUITLEAGUE).empty());
}

TEST_F(HubTest, AGoodLeaveClosesTheHubAndForgetsTheAllianceAndARefusalSaysWhy) {
    openAs(JobType::MEMBERS);
    const auto leave = [this] {
        hub()->onButton_tcClick();
        server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{{.status = 20}, {.status = 21}}});
        settle();
        tap("AlertPanel/button_confirm");
        settle();
    };
    // Drops what opening the hub sent, so the count at the end covers only what follows.
    server.clearSent();
    leave();
    // A code that has no text of its own is named in the general one.
    server.push(GC_COMMON_RESULT_MSG, {CG_QUITLEAGUE.id, "77"});
    settle();
    EXPECT_TRUE(sees("That did not work (code 77)."));
    EXPECT_TRUE(l_command->getModuleByName(modules::Alliance_Menu));

    leave();
    // Results of different requests arrive in one message type and are told apart by the request
    // id they carry. The notice's success comes first and must not be taken for the leave; the
    // quit's own success then closes the hub, clears the league and asks for the queue counts
    // once.
    server.push(GC_COMMON_RESULT_MSG, {CG_MODIFYLEAGUENOTICE.id, "1"});
    server.push(GC_COMMON_RESULT_MSG, {CG_QUITLEAGUE.id, "1"});
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Alliance_Menu));
    EXPECT_FALSE(l_profile->union_->isHaveLeague());
    EXPECT_EQ(server.sent(CG_QUEUELISTCOUNT_TO_CLIENT).size(), 1U);
}

TEST_F(HubTest, ClosingTheNoticeEditorLeavesTheHubTheCurrentPanel) {
    openAs(JobType::LEADER);
    tap("Alliance_Menu/Button_Info");
    l_command->createModule(modules::Alliance_NoticeInfo);
    settle();
    tap("Alliance_NoticeInfo/Button_16");
    settle();
    ASSERT_FALSE(l_command->getModuleByName(modules::Alliance_NoticeInfo));
    ASSERT_TRUE(shown("Alliance_Menu"));

    // Opening another panel shows whether the hub became the current one again: only then is it
    // hidden here and still closed by closeAllPanel below.
    l_command->createModule(modules::Queue_help);
    settle();
    EXPECT_FALSE(shown("Alliance_Menu")) << "the next panel hides the hub";
    l_framework->closeAllPanel();
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Alliance_Menu)) << "closing all panels closes the hub";
}

}  // namespace
}  // namespace qf
