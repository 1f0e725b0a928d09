/*
 * Checks the campaign rules as plain functions first, then the campaign screens through a
 * TestClient. The screen tests share one pattern: create a module through l_command, push a
 * message as the server would, let the client run, then read the logic object, the visible nodes
 * or the list of sent messages. The client has to exist before a module is created, so the
 * fixtures hold it as a member and open screens from a constructor body or a helper. Several cases
 * push replies with too many, too few or empty entries, because the screens must survive them.
 */
#include <ctime>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "platform/widget/ListView.h"
#include "script/base/GlobalConfig.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Campaign.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Campaign.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/logic/Pve_AccateInfoLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_DefeatLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_LevelInfoLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_LevelItemLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_Level_1001Logic.h"
#include "script/quillfen/pveBattle/logic/Pve_Level_PopLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_RaidsInfoLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_RaidsLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_SectionLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_VictoryLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr int kChapter = 1001;

// The starting difficulty is the place of the last "1" among the flags, or 3 when there is none:
// "1|1|0" gives 2, while "2|2|2", "0|0|0" and an empty status give 3. The sweep button needs flags
// of "2", and an empty status or a trailing bar does not take it away.
TEST(CampaignRules, StartingDifficultySweepButtonAndCounts) {
    const struct {
        std::string status;
        int difficulty;
        bool sweep;
    } stages[] = {{"1|0|0", 1, false}, {"2|1|0", 2, false}, {"1|1|0", 2, false}, {"2|2|1", 3, false},
                  {"2|2|2", 3, true},  {"0|0|0", 3, false}, {"2|2|2|", 3, true}, {"", 3, true}};
    for (const auto& stage : stages) {
        const auto flags = StringUtil::split(stage.status, '|');
        EXPECT_EQ(startingDifficulty(flags), stage.difficulty) << stage.status;
        EXPECT_EQ(allStarred(flags), stage.sweep) << stage.status;
    }
    // Whole divisions of what is held by the cost: 35 / 6 gives 5. Too little or a negative amount
    // has to stay below 1, the exact value being left open.
    EXPECT_EQ(sweepCount(12, 12), 1);
    EXPECT_EQ(sweepCount(35, 6), 5);
    EXPECT_EQ(sweepCount(400, 6), 66);
    EXPECT_LT(sweepCount(-5, 6), 1);
    EXPECT_LT(sweepCount(5, 6), 1);
    // A cost that the rules leave at 0 pays for the count panel's most.
    EXPECT_EQ(sweepCount(0, 0), 10);
    EXPECT_EQ(sweepCount(50, -1), 10);

    EXPECT_EQ(sweepRuns(50, 4), 2);
    EXPECT_EQ(sweepRuns(100, 4), 4);
    // Below the first step the count is held at 1 rather than sent as 0.
    EXPECT_EQ(sweepRuns(0, 4), 1);
    EXPECT_EQ(sweepRuns(24, 4), 1);
    // 58 * 50 / 100 is exactly 29, but 0.58 * 50 in floating point lands just under 29 and would
    // be cut to 28.
    EXPECT_EQ(sweepRuns(58, 50), 29) << "in whole numbers";
}

// dropRows returns the pieces in reverse, runDrops keeps their order. Both skip a piece that lacks
// an id or a count, so "|;;7|" yields nothing, and a missing final semicolon loses no piece.
TEST(CampaignRules, DropsAreReadLastFirstAndOddPiecesAreSkipped) {
    using Rows = std::vector<std::pair<int, Long>>;
    EXPECT_EQ(dropRows("300002|2;300003|1;300004|5;"), (Rows{{300004, 5}, {300003, 1}, {300002, 2}}));
    EXPECT_EQ(dropRows("300002|2;"), (Rows{{300002, 2}}));
    EXPECT_EQ(dropRows("300002|2"), (Rows{{300002, 2}}));
    EXPECT_TRUE(dropRows("").empty());
    EXPECT_TRUE(dropRows("|;;7|").empty());

    using Cells = std::vector<std::pair<int, double>>;
    EXPECT_EQ(runDrops("1001|5;1002|3;"), (Cells{{1001, 5}, {1002, 3}}));
    EXPECT_TRUE(runDrops("|;;7|").empty());
    EXPECT_TRUE(runDrops("10011002").empty());
}

TEST(CampaignRules, ADropWhoseCountIsNoCountIsSkipped) {
    // Each once gave a row of -9223372036854775808, or -5, or stopped a sanitized build.
    for (const std::string_view count :
         {"1e300", "1e19", "9223372036854775808", "0x8000000000000000", "-9.3e18", "-5", "2.5", "", "x"}) {
        const std::string drops = fmt::format("300002|{};300003|4;", count);
        EXPECT_EQ(dropRows(drops), (std::vector<std::pair<int, Long>>{{300003, 4}})) << count;
        EXPECT_EQ(runDrops(drops), (std::vector<std::pair<int, double>>{{300003, 4}})) << count;
    }
    // The largest Long must come through exactly. Parsing it by way of a double would round it up
    // to 2^63, which no longer fits.
    EXPECT_EQ(dropRows("300002|0x7fffffffffffffff;"),
              (std::vector<std::pair<int, Long>>{{300002, std::numeric_limits<Long>::max()}}));
    EXPECT_TRUE(dropRows("0|1;-3|1;").empty());
}

// The display runs one minute behind the real distance: at 6:00 the next mark is 12:00, six hours
// off, and the text says 5 h 59 min. The same minute makes 5:59 read as zero. After 18:00 the
// target is 6:00 of the next day, so 23:01 gives 6 h 58 min.
TEST(CampaignRules, TheCountdownRunsToSixTwelveAndEighteen) {
    const auto at = [](int hour, int minute) {
        std::tm local{};
        local.tm_year = 126;
        local.tm_mon = 5;
        local.tm_mday = 10;
        local.tm_hour = hour;
        local.tm_min = minute;
        // A negative value lets mktime work out daylight saving itself, so the hour stays the
        // local hour in any time zone.
        local.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
    };
    test::TestClient game;
    EXPECT_EQ(refreshCountdown(at(5, 59)), "0 h: 0 min");
    EXPECT_EQ(refreshCountdown(at(6, 0)), "5 h: 59 min");
    EXPECT_EQ(refreshCountdown(at(18, 0)), "11 h: 59 min");
    EXPECT_EQ(refreshCountdown(at(0, 30)), "5 h: 29 min");
    EXPECT_EQ(refreshCountdown(at(23, 1)), "6 h: 58 min");
}

// Point ids are the chapter times 100 plus the stage, so stage 5 of chapter 1001 is 100105.
WirePointStatus point(int stage, std::string status, int stars = 0) {
    return {.pointId = kChapter * 100 + stage,
            .pointStatus = std::move(status),
            .starCount = stars,
            .chapterId = kChapter};
}

class ChapterTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the client is already up when the module
    // is created.
    ChapterTest() {
        l_command->createModule(modules::Pve_Level_Pop, {.armyId = 7, .chapterId = kChapter});
        game.settle();
    }

    Pve_Level_PopLogic& screen() const {
        return *l_command->getLogic<Pve_Level_PopLogic>(modules::Pve_Level_Pop);
    }
    Pve_LevelItemLogic& node(std::size_t number) const { return screen().map()->item(number); }

    test::TestClient game;
};

// The star total is 3 + 1 + 0 = 4, from the "2" flags of three stages. Stage 4 has no record and
// stays locked, and a click on it must give the hint. The first box is marked as claimed and four
// stars do not reach the next, so nothing can be collected.
TEST_F(ChapterTest, AsksOnceAndShowsTheStagesByTheirPlaceInTheList) {
    ASSERT_EQ(game.server.sent(CG_GETPOINTSTATUS).size(), 1U);
    EXPECT_EQ(game.server.sent(CG_GETPOINTSTATUS).at(0).chapterId, kChapter);
    ASSERT_NE(screen().map(), nullptr);
    EXPECT_FALSE(node(1).open());

    game.server.push(GC_GETPOINTSTATUS,
                     {{point(1, "2|2|2", 3), point(2, "2|1|0", 1), point(3, "1|0|0")}, "1|0|0"});
    EXPECT_TRUE(node(3).open());
    EXPECT_FALSE(node(4).open());
    EXPECT_EQ(screen().starTotal(), 4);
    EXPECT_EQ(node(2).stars()[0], "xing-shan");
    EXPECT_EQ(node(2).stars()[1], "xing-an");
    EXPECT_TRUE(node(4).showKaiSuo);
    EXPECT_FALSE(screen().canGet());
    node(4).onIcon_1Click();
    EXPECT_TRUE(game.sees("Clear the stage before this one first."));
}

// Twenty full stages would make 60 stars, but the map has twelve, hence 36. The later replies
// leave starCount at 0 and still total 40, which shows that the flags are counted and not that
// field. Each push works on what the one before left behind, so their order matters.
TEST_F(ChapterTest, RepliesOfAnyShapeNeitherCrashNorCountPastTheTwelfthStage) {
    std::vector<WirePointStatus> many;
    for (int stage = 1; stage <= 20; ++stage)
        many.push_back(point(stage, "2|2|2", 3));
    game.server.push(GC_GETPOINTSTATUS, {many, "1|1|1|1|1|1|1|1|1|1"});
    EXPECT_EQ(screen().starTotal(), 36);
    EXPECT_FALSE(screen().canGet());

    // Forty flags light three stars and count every "2"; fewer than three leave the stars after them be.
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += i == 0 ? "2" : "|2";
    game.server.push(GC_GETPOINTSTATUS, {{point(1, forty), point(2, ""), point(3, "0")}, "0"});
    EXPECT_EQ(screen().starTotal(), 40);
    EXPECT_EQ(node(1).stars()[2], "xing-shan");
    EXPECT_EQ(node(2).stars()[0], "xing-shan");
    EXPECT_EQ(node(3).stars()[0], "xing-an");
    EXPECT_EQ(node(3).stars()[1], "xing-shan");
    // One box flag: the boxes after it read as unclaimed, and all three are within reach.
    EXPECT_TRUE(screen().canGet());

    game.server.push(GC_GETPOINTSTATUS, {{}, ""});
    EXPECT_EQ(screen().starTotal(), 0);
    EXPECT_FALSE(screen().canGet());

    game.server.push(GC_UPDATE_ENERGY, {-5});
    EXPECT_EQ(game.textOf("Text_2"), "-5/100");
    // A value beyond 32 bits shows whether the energy is narrowed anywhere on its way to the text.
    game.server.push(GC_UPDATE_ENERGY, {Long{1} << 40});
    EXPECT_EQ(game.textOf("Text_2"), "1099511627776/100");
}

// Three equal replies must not stack three effects on the toggle. The first tap opens the strip
// and takes the effect away, the second closes it and brings back exactly one.
TEST_F(ChapterTest, TheBoxToggleCarriesOneJumpingBoxWhileTheStripIsClosed) {
    std::vector<WirePointStatus> passed;
    for (int stage = 1; stage <= 12; ++stage)
        passed.push_back(point(stage, "2|2|2", 3));
    for (int reply = 0; reply < 3; ++reply)
        game.server.push(GC_GETPOINTSTATUS, {passed, "1|0|0"});
    EXPECT_TRUE(screen().canGet());
    const auto jumping = [&] {
        std::size_t count = 0;
        for (const auto& child : game.shown("Image_273")->children())
            count += child->name() == "BoxEffect";
        return count;
    };
    EXPECT_EQ(jumping(), 1U);
    game.tap("Image_273");
    EXPECT_EQ(jumping(), 0U);
    game.tap("Image_273");
    EXPECT_EQ(jumping(), 1U);
}

class StagePanelTest : public ::testing::Test {
protected:
    void open(std::string status) {
        l_command->createModule(modules::Pve_LevelInfo, {.point = point(5, std::move(status)), .armyId = 7});
        game.settle();
    }
    Pve_LevelInfoLogic* panel() const {
        return l_command->getLogic<Pve_LevelInfoLogic>(modules::Pve_LevelInfo);
    }
    // Walks the whole tree below the node, itself included, so a cover counts wherever in the
    // scene it hangs.
    [[nodiscard]] static std::size_t covers(const Node& node) {
        std::size_t count = node.name() == Pve_LevelInfoLogic::kCoverName ? 1 : 0;
        for (const auto& child : node.children())
            count += covers(*child);
        return count;
    }
    [[nodiscard]] std::size_t covers() const { return covers(*l_director->runningScene()); }

    test::TestClient game;
};

// The same answer arrives twice while the panel is open and must leave one cover. After both
// modules are closed, a late answer for point 7 must neither draw a cover nor replace the kept
// result, which still names point 100105.
TEST_F(StagePanelTest, ASecondAnswerAddsNoSecondCoverAndOneAfterClosingShowsNothing) {
    open("1|0|0");
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->difficulty(), 1);
    const AttackPointBackMessage answer{.generateReport = "campaign/1", .pointId = kChapter * 100 + 5};
    game.server.push(GC_ATTACKPOINT, answer);
    game.server.push(GC_ATTACKPOINT, answer);
    EXPECT_TRUE(panel()->covered());
    EXPECT_EQ(covers(), 1U);

    l_command->destoryModule(modules::Pve_LevelInfo);
    l_command->destoryModule(modules::Pve_Victory);
    game.frames(2);
    EXPECT_EQ(covers(), 0U);
    game.server.push(GC_ATTACKPOINT, {.generateReport = "campaign/2", .pointId = 7});
    EXPECT_EQ(covers(), 0U);
    EXPECT_EQ(l_battle->keptResult()->pointId, answer.pointId);
}

// With no "1" in the status the panel starts on difficulty 3, whose flag here is "0". Confirming
// it must be stopped on the client.
TEST_F(StagePanelTest, ALockedDifficultyIsRefusedAndNothingIsSent) {
    open("0|0|0");
    EXPECT_EQ(panel()->difficulty(), 3);
    game.tap("Button_confirm");
    EXPECT_TRUE(game.server.sent(CG_ATTACKPOINT).empty());
}

class LossReportTest : public ::testing::Test {
protected:
    LossReportTest() { l_global->server.report = "http://reports.test/report/"; }

    // Opens the report panel on a prepared HTTP reply and returns its row count. The panel is
    // closed again before returning, so that one test can load several reports in turn; each uses
    // its own key.
    std::size_t rows(std::string key, std::string body, int status) {
        game.http.answer(key, std::move(body), status);
        l_command->createModule(modules::Pve_AccateInfo, {.generateReport = key});
        game.settle();
        const auto count = dynamic_cast<ListView&>(*game.shown("ListView_2")).itemCount();
        l_command->destoryModule(modules::Pve_AccateInfo);
        game.frames(2);
        return count;
    }

    test::TestClient game;
};

// A is named in both rounds, with 3 and then 2, and still takes a single row. The other three
// replies split the checks: a good status with a body that is no report, and a good body under
// status 404 or 500. Either must leave the list empty.
TEST_F(LossReportTest, SumsTheRoundsAndListsNothingForAnAnswerThatHoldsNoReport) {
    const std::string report = R"(1,1000#[{"name":"A","templateId":40101,"num":10,"hp":100}]@,Ann,1,2,3;)"
                               R"(0,0#[{"name":"C","templateId":20101,"num":8,"hp":80}]@,Boss,4,5,6|)"
                               "|1=[40101:20101]60;A=3;;1=[20101:40101]30;;|1=[40101:20101]60;A=2;;;C=1;";
    // Own title, A, enemy title, C.
    EXPECT_EQ(rows("r1", report, 200), 4U);
    EXPECT_EQ(rows("r2", "<html>Not found</html>", 200), 0U);
    EXPECT_EQ(rows("r3", report, 404), 0U);
    EXPECT_EQ(rows("r4", report, 500), 0U);
}

// The answer is pushed before the client has settled, so the list has to hold it until its pages
// exist. Two records have status 1, which selects the second page, chapter 1002 with 9 stars. Once
// 1002 carries status 5, one open chapter remains and the list goes back to 1001.
TEST(ChapterListTest, AnAnswerBeforeThePagesIsKeptForThem) {
    test::TestClient game;
    l_command->createModule(modules::Pve_Section, Long{7});
    game.server.push(GC_GETCHAPTERTSTATUS, {{{1001, 1, 12, 36}, {1002, 1, 4, 9}, {1003, 0, 0, 0}}});
    game.settle();
    auto* list = l_command->getLogic<Pve_SectionLogic>(modules::Pve_Section);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(l_cfg2profile->stage_main_stage.sortedIds().size(), 3U);
    EXPECT_EQ(game.server.sent(CG_GETCHAPTERTSTATUS).size(), 1U);
    game.settle();
    EXPECT_EQ(list->currentChapter(), 1002);
    EXPECT_EQ(game.textOf("Text_starnumber"), "9/36");

    // A record of another status counts not as open: the list stays on the first page of the count.
    game.server.push(GC_GETCHAPTERTSTATUS, {{{1001, 1, 12, 36}, {1002, 5, 4, 9}, {1003, 0, 0, 0}}});
    game.settle();
    EXPECT_EQ(list->currentChapter(), 1001);
    EXPECT_EQ(game.textOf("Text_starnumber"), "36/36");
}

// The army names flagship 77 before any hero list has arrived, so the first press finds nothing to
// open. The second press differs only in that the store now holds 77. The false result has to come
// first, since it also proves that no panel is left over to satisfy the second check.
TEST(DefeatTest, TheFlagshipButtonOpensTheLevelUpOnlyForAFlagshipThatTheStoreHolds) {
    test::TestClient game;
    game.server.push(GC_RE_ARMY_LIST, {{{.id = 5, .heroId = 77, .soldiers = "[]", .flag = 1}}});
    const auto press = [&] {
        l_command->createModule(modules::Pve_Defeat, {.armyId = 5});
        game.wait(1);
        l_command->getLogic<Pve_DefeatLogic>(modules::Pve_Defeat)->onButton_11Click();
        game.wait(3);
        return l_command->getModuleByName(modules::FlagshipUpPanel) != nullptr;
    };
    EXPECT_FALSE(press()) << "the store holds no flagship 77";
    game.server.push(GC_RE_HERO_LIST, {{{.id = 77, .heroTemplateId = 1011, .level = 1}}});
    EXPECT_TRUE(press());
}

}  // namespace
}  // namespace qf
