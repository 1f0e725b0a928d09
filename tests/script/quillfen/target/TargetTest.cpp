/*
 * Covers the target screens from stored answers to what the labels show. Server messages fill
 * Profile_Target or reach the open pages, and the cases then read the store, the requests sent or
 * the text on screen. Goals, thresholds and marker positions are checked through their plain
 * functions as well. Several cases sit on a limit: a score equal to its threshold, an end time
 * past the range of the clock, an empty list or an offer without a row.
 */
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "script/base/language/Lang.h"
#include "script/component/SystemConfig.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Mission.h"
#include "script/network/server2client/Mission.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/target/Modules.h"
#include "script/quillfen/target/logic/TargetRows.h"
#include "script/quillfen/target/logic/TargetWorld_ShopLogic.h"
#include "script/quillfen/target/logic/Target_World_Page1Logic.h"
#include "script/quillfen/target/model/MarkerLabel.h"
#include "script/quillfen/target/model/TargetGoals.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Target.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;

struct Targets : testing::Test, test::TestClient {
    Profile_Target& store = *l_profile->target;

    /// As the ranking's screen reads it.
    bool readRanking() {
        // Asking and reading happen in the same frame, so a first call finds nothing even though
        // its request is on the way.
        store.askForWorldHISRank();
        return store.getWorldHISRank().has_value();
    }
};

TEST_F(Targets, TheRankingIsAskedForUntilAnAnswerIsHeldEvenAnEmptyOne) {
    EXPECT_FALSE(readRanking());
    EXPECT_FALSE(readRanking());
    frames(20);
    // Two reads without an answer make two requests. They are counted only after some frames, not
    // straight after the reads.
    EXPECT_EQ(server.sent(CG_GET_WORLD_HISRANK).size(), 2U);

    // An empty ranking still counts as an answer. Were it taken for a missing one, each later read
    // would ask again.
    server.push(GC_GET_WORLD_HISRANK, {});
    EXPECT_TRUE(readRanking());
    frames(20);
    EXPECT_EQ(server.sent(CG_GET_WORLD_HISRANK).size(), 2U);

    server.push(GC_GET_WORLD_TARGET, {.missionIds = "1", .rank = 4});
    server.push(GC_GET_WORLD_TARGET, {.branchNum = 2});
    // The second message leaves the rank unset, so it returns to 0 and does not keep the 4 of the
    // first.
    EXPECT_EQ(store.getWorldTarget()->rank, 0) << "an answer replaces the one before it whole";
    // Clearing the profile forgets the answers too, so the next read sends the third request.
    l_profile->clear();
    EXPECT_FALSE(store.getWorldTarget());
    EXPECT_FALSE(readRanking());
    frames(20);
    EXPECT_EQ(server.sent(CG_GET_WORLD_HISRANK).size(), 3U);
}

TEST_F(Targets, GoalsComeInNumericOrderAndChaptersNameTheNextThreshold) {
    EXPECT_THAT(goalIds([](int type) { return isWorldStage(type, 1); }), ElementsAre(11, 12, 13));
    EXPECT_THAT(goalIds([](int type) { return type == kPersonalStage; }), ElementsAre(1, 2, 3));
    const auto chapters = goalIds([](int type) { return type == kChapter; });
    EXPECT_EQ(chapterThreshold(chapters, 260'000), 500'000);
    // A score that lies exactly on a threshold gets that threshold, not the one after it.
    EXPECT_EQ(chapterThreshold(chapters, 500'000), 500'000);
    EXPECT_EQ(chapterThreshold(chapters, 9'000'000), 9'000'000);
    EXPECT_EQ(topOf({}), 0);
    // Unknown and empty ids keep their place as null entries, so positions still match the text:
    // four pieces give four entries. Callers have to check each entry before using it.
    const auto missions = targetMissions("1,,404,3", false);
    ASSERT_EQ(missions.size(), 4U);
    EXPECT_EQ(missions[0]->name, "Finish a construction");
    EXPECT_FALSE(missions[1]) << "an empty id names no row";
    EXPECT_FALSE(missions[2]);
}

TEST_F(Targets, EveryBuildShowsItsOwnMarkersWhereTheirThresholdsLie) {
    Node frame;
    frame.setSize({400, 24});
    auto& marker = frame.addChild(std::make_unique<Node>());
    auto& label = marker.addChild(std::make_unique<Text>());
    const auto positions = [&] {
        std::vector<double> xs;
        for (const auto& child : frame.children()) {
            // Skips the marker that serves as the pattern and counts only the visible copies.
            if (child.get() != &marker && child->visible()) xs.push_back(child->position().x);
        }
        return xs;
    };
    // Returns the top threshold, which takes the full width of 400. A marker at 40 therefore
    // stands for 2000 and one at 160 for 8000.
    EXPECT_EQ(buildStageMarkers(frame, marker, label, {11, 12, 13}), 20'000);
    EXPECT_THAT(positions(), ElementsAre(40, 160, 400));
    EXPECT_FALSE(marker.visible());
    for (const auto& child : frame.children()) {
        if (child.get() == &marker) continue;
        // Measures the label as drawn. The one at 400 would run past the end if it were centred on
        // its marker.
        const Rect figure = child->children().front()->sceneBounds();
        EXPECT_GT(figure.width, 0);
        EXPECT_TRUE(figure.x >= 0 && figure.right() <= 400) << "a figure runs past the bar's ends";
    }
    EXPECT_EQ(buildStageMarkers(frame, marker, label, {21, 22}), 16'000);
    EXPECT_THAT(positions(), ElementsAre(100, 400)) << "a later build's markers replace the first's, shown";
    // Without goals the earlier markers have to go as well.
    buildStageMarkers(frame, marker, label, {});
    EXPECT_THAT(positions(), ElementsAre());
}

TEST(RankReward, IsWonFromFirstPlaceDownToItsThresholdAndNotWithoutAPlace) {
    const struct {
        int rank;
        int threshold;
        bool reached;
    } cases[] = {
        {1, 1, true},    {2, 1, false},  {2, 10, true},   {10, 10, true},
        {11, 10, false}, {0, 50, false}, {-3, 50, false},
    };
    // A place counts when it is at least 1 and no greater than the threshold. Zero and negative
    // places stand for no place, so a simple comparison with the threshold would wrongly reward
    // them.
    for (const auto& each : cases) {
        EXPECT_EQ(rankRewardReached(each.rank, each.threshold), each.reached)
            << "place " << each.rank << ", threshold " << each.threshold;
    }
}

TEST(MarkerLabel, StaysWithinItsSpanAndMovesNoFurtherThanItMust) {
    // The label is centred on its position. At 400 with width 60 it spans 370 to 430 and moves by
    // -30; at 10 it spans -20 to 40 and moves by 20. One of width 500 cannot fit, so its left edge
    // is set to the start of the span.
    for (const auto& [at, width, shift] : {std::tuple{200.0, 60.0, 0.0},
                                           {400.0, 60.0, -30.0},
                                           {10.0, 60.0, 20.0},
                                           {380.0, 60.0, -10.0},
                                           {200.0, 500.0, 50.0}}) {
        EXPECT_EQ(shiftIntoSpan(at, width, 0, 400), shift) << at << " " << width;
    }
}

TEST_F(Targets, AStageIsReachedFromItsThresholdOnAndSaysSoInTheGameColours) {
    // The score equals the second threshold, which must already count as reached.
    server.push(GC_GET_PERSONAL_TARGET, {.personalScore = 4000, .missionIds = ""});
    l_command->createModule(modules::Target_Single);
    settle();
    const struct {
        int row;
        bool reached;
    } cases[]{{1, true}, {2, true}, {3, false}};  // thresholds 1000, 4000 and 10000
    for (const auto& each : cases) {
        const auto path = fmt::format("Target_Single/ListView_1/Target_Item[{}]/Text_40", each.row);
        const auto* status = dynamic_cast<const Text*>(shown(path));
        ASSERT_TRUE(status) << path;
        EXPECT_EQ(status->text(),
                  l_lang->getClientText(each.reached ? "TARGET_ITEM_STATUS_1" : "TARGET_ITEM_STATUS_2"));
        EXPECT_EQ(status->color(), each.reached ? SystemConfig::GREEN_COLOR3B : SystemConfig::RED_COLOR3B)
            << path;
    }
}

TEST_F(Targets, TheCountdownRunsToADayAfterTheRefreshAndAnEndBeyondTheClockRangeStaysAhead) {
    using Limits = std::numeric_limits<Long>;
    constexpr Long kNow = 1'000'000'000'000;
    constexpr Long kDay = 24 * 60 * 60 * 1000LL;
    server.push(GC_RES_SERVER_TIME, {kNow});
    l_command->createModule(modules::Target_Single);
    settle();
    // What the label starts with a second after the answer; nothing at all where the end has passed.
    const struct {
        Long lastRefreshTime;
        // The end lies 3660 seconds ahead, one hour and one minute. Comparing just "01:0" leaves
        // room for the seconds that pass before the label is read.
        std::string_view shown;
    } cases[]{{kNow - kDay + 3'660'000, "01:0"},
              {kNow - kDay - 1000, ""},
              {Limits::min(), ""},
              {Limits::max() - kDay, "2562047510"},
              {Limits::max() - kDay + 1, "2562047510"},
              {Limits::max(), "2562047510"}};
    for (const auto& each : cases) {
        server.push(GC_GET_PERSONAL_TARGET, {.personalScore = 1, .lastRefreshTime = each.lastRefreshTime});
        wait(1);
        const std::string shown = textOf("Target_Single/Text_Time");
        // An empty prefix matches any text, so the cases that expect nothing need their own check.
        EXPECT_TRUE(each.shown.empty() ? shown.empty() : shown.starts_with(each.shown))
            << each.lastRefreshTime << " shows " << shown;
    }
}

TEST_F(Targets, TheMedalGridGrowsByARowOfTwoEachThirtiethOfASecond) {
    l_command->createModule(modules::Target_World_Page2);
    settle();
    // Five offers fill rows of 2, 2 and 1; the one with no stock left still takes a cell.
    server.push(GC_GET_WORLD_TARGET_SHOP, {{{4001, 1}, {4002, 1}, {4003, 0}, {4004, 1}, {4005, 1}}});
    const auto rows = [this] {
        std::vector<std::size_t> cells;
        for (const auto& row : dynamic_cast<ListView*>(shown("Target_World_Page2/listView_bag"))->items())
            cells.push_back(row->children().size());
        return cells;
    };
    // The first row is there as soon as the answer is. The second takes two more frames, and the
    // last another thirtieth of a second.
    EXPECT_THAT(rows(), ElementsAre(2));
    frames(1);
    EXPECT_THAT(rows(), ElementsAre(2)) << "not a row a frame";
    frames(1);
    EXPECT_THAT(rows(), ElementsAre(2, 2));
    wait(1.0 / 30);
    EXPECT_THAT(rows(), ElementsAre(2, 2, 1));
}

TEST_F(Targets, ThePopUpHoldsItsCountToWhatIsLeftAndPricesNoOfferAtNothing) {
    server.push(GC_GET_WORLD_TARGET, {.selfWorldScore = 95});
    const auto openOn = [](WireShopStock offer) {
        l_command->createModule(modules::TargetWorld_Shop, offer);
        auto* popUp = l_command->getLogic<TargetWorld_ShopLogic>(modules::TargetWorld_Shop);
        // Read before the module is destroyed, because the logic belongs to it.
        const std::int64_t count = popUp->count();
        l_command->destoryModule(modules::TargetWorld_Shop);
        return count;
    };
    // With 95 points and a price of 10 the points buy 9, so the stock of 3 is the limit here and
    // the points are in the next line.
    EXPECT_EQ(openOn({4001, 3}), 3) << "the points would buy 9";
    EXPECT_EQ(openOn({4001, 20}), 9);
    EXPECT_EQ(openOn({4005, 5}), 0) << "the points buy none";
    EXPECT_EQ(openOn({4001, -2}), 0);
    // The price falls back to 1 and never to 0, as the points are divided by it: 95 points then
    // buy 95 of the 200.
    EXPECT_EQ(medalPrice(999), 1) << "an offer that names no row";
    EXPECT_EQ(openOn({999, 200}), 95);
}

TEST_F(Targets, TheStagesPageFollowsTheBranchAndANothingToDivideBy) {
    l_command->createModule(modules::Target_World);
    settle();
    // Branch 1 has its top stage at 20000, so a world score of 30000 is shown as that.
    server.push(GC_GET_WORLD_TARGET, {.worldTotalScore = 30'000, .branchNum = 1});
    frames(2);
    EXPECT_EQ(textOf("Target_World_Page1/Text_Number"), "20000") << "held to the top stage";
    // No goals belong to branch 7, so its top is 0. The page has to show 0 and must not divide the
    // score by it.
    server.push(GC_GET_WORLD_TARGET, {.worldTotalScore = 30'000, .branchNum = 7});
    frames(2);
    EXPECT_EQ(textOf("Target_World_Page1/Text_Number"), "0") << "a branch without goals";
}

}  // namespace
}  // namespace qf
