/*
 * Opens the alliance's shop, purchase pop-up, donation, upgrade, sign-in and gift box screens
 * against a scripted server and checks their texts, counts and messages. The fixture first stores
 * an alliance of level 4 with 1000 of each resource, which the purchase limits rest on; a test
 * that needs another state pushes it over this one. Rows appear over several frames and data may
 * arrive before, during or after that, so the tests step frames or wait before they read. Box end
 * times are set relative to the profile's current timestamp, in milliseconds, and the tests that
 * watch a countdown call scheduleGlobal first.
 */
#include <array>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/League.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Gift.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_BoxLogic.h"
#include "script/quillfen/union/logic/Alliance_Shop_PopLogic.h"
#include "script/quillfen/union/model/ShopLines.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "tests/support/TestClient.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

constexpr Long kHourMs = 3'600'000;

struct EconomyScreensTest : testing::Test, test::TestClient {
    void SetUp() override {
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1,
                                       .leagueId = 801,
                                       .leagueLevel = 4,
                                       .resourceA = 1000,
                                       .resourceB = 1000,
                                       .resourceC = 1000,
                                       .resourceD = 1000});
        settle();
    }
};

TEST_F(EconomyScreensTest, TheStockThatCameBeforeAGoodWasAddedHoldsForItToo) {
    // Steps one frame at a time, 120 at most, and stops as soon as the first line stands. A fixed
    // wait could overshoot the short gap in which the other lines are still to come.
    l_command->createModule(modules::Alliance_Shop);
    for (int frame = 0; frame < 120 && !shown("Alliance_Shop/Alliance_Shop_Item[1]"); ++frame)
        frames(1);
    // The answer comes while the first line is all that stands; the others follow a frame or two apart.
    ASSERT_EQ(shown("Alliance_Shop/Alliance_Shop_Item[3]"), nullptr);
    server.push(GC_GET_LEAGUE_SHOP, {{{3001, 5}, {3007, 4}, {3008, -3}, {9999, 7}}});
    wait(1);
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[1]/number"), "x5");
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[2]/number"), "x0") << "a good that the answer lacks";
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[7]/number"), "x4");
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[8]/number"), "x0") << "a negative stock";
    EXPECT_EQ(shown("Alliance_Shop/Alliance_Shop_Item[9]"), nullptr) << "a good that the sheet lacks";
}

/// The sheet's prices and needs of 0 or below: a price counts as 1 in the total, a need sets no limit and
/// costs nothing, and a good that needs nothing is held to what one purchase carries.
TEST_F(EconomyScreensTest, PricesAndNeedsOfNothingOrLessCostWhatTheyShould) {
    // This sheet stands in for the usual one. Good 3001 has a price and needs of 0; good 3002 has
    // a price of -50, a first need of -200 and a second of 100.
    addFile("config/Shop_Shop.txt",
            "id@Buy_Type@Item_ID@league_needlv@Sale_Price@Supply_Need1@Supply_Need2@Supply_Need3@Supply_Need4"
            "#3001@3@402102@1@0@0@0@0@0"
            "#3002@3@402106@1@-50@-200@100@0@0");
    // The field afterPlus is the count after one tap on plus. The total is read for type 1 alone
    // and the four amounts for type 2 alone, so each case leaves the other empty.
    struct Case {
        AllianceGood good;
        std::int64_t afterPlus;
        std::string_view total;
        std::array<std::string_view, 4> amounts;
    };
    // Two of a good whose price of 0 counts as 1 total 2. A remainNum of -5 leaves nothing to buy,
    // so count and total stay at 0. For 3002 as type 2, the second need gives 2 x 100 = 200, while
    // the need of -200 shows as 0 and does not hold the count down.
    for (const auto& [good, afterPlus, total, amounts] : {
             Case{{.type = 1, .shopBeanId = 3001, .remainNum = 5}, 2, "2", {}},
             Case{{.type = 1, .shopBeanId = 3002, .remainNum = -5}, 0, "0", {}},
             Case{{.type = 2, .shopBeanId = 3001}, 2, "", {"0", "0", "0", "0"}},
             Case{{.type = 2, .shopBeanId = 3002}, 2, "", {"0", "200", "0", "0"}},
         }) {
        // Good and type make one number, such as 30011 for good 3001 of type 1, so that a failure
        // names its case.
        SCOPED_TRACE(good.shopBeanId * 10 + good.type);
        l_command->createModule(modules::Alliance_Shop_Pop, good);
        settle();
        auto* pop = l_command->getLogic<Alliance_Shop_PopLogic>(modules::Alliance_Shop_Pop);
        ASSERT_NE(pop, nullptr);
        tap("Alliance_Shop_Pop/Button_Jia");
        EXPECT_EQ(pop->count(), afterPlus);
        if (good.type == 1) {
            EXPECT_EQ(textOf("Alliance_Shop_Pop/Text_ShipTime"), total);
        }
        for (std::size_t k = 0; k < amounts.size() && good.type == 2; ++k)
            EXPECT_EQ(textOf(fmt::format("Alliance_Shop_Pop/number_{}", k + 1)), amounts[k]);
        // Each round needs a pop-up made from its own good, so the last one goes first.
        l_command->destoryModule(modules::Alliance_Shop_Pop);
        settle();
    }
}

/// Whatever the server says of the alliance, its screens open and show what a player can read: a level off
/// the sheet lets a donation carry nothing, nor does a city that holds nothing; the medals have no minus; the
/// sign-in offers a day only while it is open, whatever the count.
TEST_F(EconomyScreensTest, LevelsOffTheSheetAndNumbersAtTheEndsShowNoNonsense) {
    constexpr Long kMax = std::numeric_limits<Long>::max();
    constexpr Long kMin = std::numeric_limits<Long>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // The field stock fills the four alliance resources, the medals and the contribution alike,
    // while cityStock is what the city holds of the first resource. The field cap is the most that
    // the first donation row allows.
    struct Case {
        int level;
        Long stock;
        int signNum;
        int isSignAble;
        int cityStock;
        std::string_view cap;
        std::string_view medals;
    };
    // Levels 0, 99 and the largest int are off the sheet and give a cap of 0 even with 5000 in the
    // city. At level 4 the cap is the smaller of the level's limit and the city's stock, never
    // below 0: -40 gives 0, and the largest int gives 8000.
    for (const Case& each : {
             Case{0, kMax, -1, 2, 5000, "0", "9223372036854775807"},
             Case{99, kMin, kIntMax, 1, 5000, "0", "0"},
             Case{kIntMax, -1, std::numeric_limits<int>::min(), 1, 5000, "0", "0"},
             Case{4, 0, 23, 0, -40, "0", "0"},
             Case{4, kMax, 23, 1, kIntMax, "8000", "9223372036854775807"},
         }) {
        SCOPED_TRACE(fmt::format("level {}, stock {}, signNum {}", each.level, each.stock, each.signNum));
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1,
                                       .leagueId = 801,
                                       .leagueLevel = each.level,
                                       .resourceA = each.stock,
                                       .resourceB = each.stock,
                                       .resourceC = each.stock,
                                       .resourceD = each.stock,
                                       .roleMedel = each.stock,
                                       .roleContribution = each.stock});
        server.push(GC_GETROLELEAGUEINFO,
                    {.leagueJob = 5, .signNum = each.signNum, .isSignAble = each.isSignAble});
        server.push(GC_UPDATERES, {.resType = 0, .resNum = each.cityStock});

        l_command->createModule(modules::Alliance_Donate);
        wait(1);
        const std::string row = "Alliance_Donate/Alliance_Donate_Resource_Item[1]";
        tap(row + "/Button_jia");
        // One tap on plus chooses 100, unless the cap is 0 and the choice cannot leave 0.
        EXPECT_EQ(textOf(row + "/number"), fmt::format("{}/{}", each.cap == "0" ? "0" : "100", each.cap));
        l_command->destoryModule(modules::Alliance_Donate);

        l_command->createModule(modules::Alliance_Shop);
        settle();
        // The medals are drawn with one node for each digit: the largest Long gives 19 children,
        // and a negative number, held at 0, gives one.
        EXPECT_EQ(shown("Alliance_Shop/Image_53")->children().size(), each.medals.size());
        tap("Alliance_Shop/button_ship");
        // The alliance's own stock keeps its sign, unlike the medals, so -1 reads as -1 here.
        EXPECT_EQ(textOf("Alliance_Shop/number_1"), std::to_string(each.stock));
        l_command->destoryModule(modules::Alliance_Shop);

        l_command->createModule(modules::Alliance_Sign);
        settle();
        int offered = 0;
        // Counts the days that carry the mark of an offer. An isSignAble of 1 gives exactly one,
        // even for a signNum of 23 or of the smallest int; 0 and 2 give none.
        for (int day = 1; day <= 7; ++day)
            offered += shown(fmt::format("Alliance_Sign/QianD_Y_{}", day)) != nullptr;
        EXPECT_EQ(offered, each.isSignAble == 1 ? 1 : 0);
        l_command->destoryModule(modules::Alliance_Sign);

        l_command->createModule(modules::Alliance_Upgrade);
        settle();
        // The level is shown as the server sent it, even when the sheet has no such level.
        EXPECT_EQ(textOf("Alliance_Upgrade/Level_1"), fmt::format("LV.{}", each.level));
        l_command->destoryModule(modules::Alliance_Upgrade);
        settle();
    }
}

/// On every phone the calendar holds still, and its days stand as far below its top edge as the rules place
/// them, the first four a row above the last three; they do not drift to its middle as the phone grows.
TEST(AllianceSignScreen, TheDaysStandAtTheirPlaceBelowTheCalendarsTopAtEveryHeight) {
    for (const double height : {960.0, 1136.0, 1400.0}) {
        SCOPED_TRACE(height);
        // Each height needs a client of its own size, so this test does without the fixture and
        // pushes the alliance itself.
        test::TestClient game({640, height});
        game.server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801, .leagueLevel = 4});
        game.settle();
        l_command->createModule(modules::Alliance_Sign);
        game.settle();
        const Node* calendar = game.shown("Alliance_Sign/ScrollView_3");
        ASSERT_NE(calendar, nullptr);
        for (int day = 1; day <= 7; ++day) {
            const Node* cell = game.shown(fmt::format("Alliance_Sign/QianD_{}", day));
            ASSERT_NE(cell, nullptr) << day;
            // The distance runs from the calendar's top edge down to the cell's centre, with y
            // growing upward: 60 for days 1 to 4 and 200 for days 5 to 7. Cells placed from the
            // bottom or the middle would give a different distance at 960 than at 1400.
            EXPECT_NEAR(calendar->sceneBounds().top() - cell->sceneBounds().center().y, day <= 4 ? 60 : 200,
                        1e-6)
                << day;
        }
    }
}

/// No confirmation, and nothing waits for the first answer: each tap sends what is chosen. A refusal keeps
/// the choice and leaves the button working; a donation that goes through rebuilds the rows.
TEST_F(EconomyScreensTest, TwoQuickTapsOnDonateSendTwoAndARefusalKeepsWhatWasChosen) {
    server.push(GC_UPDATERES, {.resType = 0, .resNum = 5000});
    l_command->createModule(modules::Alliance_Donate);
    wait(1);
    const std::string row = "Alliance_Donate/Alliance_Donate_Resource_Item[1]";
    tap(row + "/Button_jia");
    // Drops what opening the screen has sent, so the counts below are of this test's taps alone.
    server.clearSent();
    tap("Alliance_Donate/Button_24");
    tap("Alliance_Donate/Button_24");
    const auto sent = server.sent(CG_LEAGUECONTRIBUTE);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].resourceA, 100);
    EXPECT_EQ(sent[1].resourceB, 0);

    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUECONTRIBUTE.id, "42"});
    frames(2);
    EXPECT_TRUE(sees("Your city does not hold that much."));
    EXPECT_EQ(textOf(row + "/number"), "100/5000");
    // The 100 is still chosen after the refusal, so this tap sends a third donation without
    // another tap on plus.
    tap("Alliance_Donate/Button_24");
    EXPECT_EQ(server.sent(CG_LEAGUECONTRIBUTE).size(), 3U);

    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUECONTRIBUTE.id, "1"});
    wait(1);
    // The choice falls back to 0, while the cap stays at 5000 because no new city stock has been
    // pushed.
    EXPECT_EQ(textOf(row + "/number"), "0/5000");
    EXPECT_FALSE(server.sent(CG_GETLEAGUEINFO).empty());
    EXPECT_TRUE(drive::findShown("AlertPanel").empty()) << "a donation asks nothing";
}

TEST_F(EconomyScreensTest, TheMostThatTheAllianceBuysIsFiniteAndACountOfNoneShowsTheCostOfOne) {
    l_command->createModule(modules::Alliance_Shop_Pop, {.type = 2, .shopBeanId = 3001});
    settle();
    auto* pop = l_command->getLogic<Alliance_Shop_PopLogic>(modules::Alliance_Shop_Pop);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->count(), 1);
    tap("Alliance_Shop_Pop/Button_Jia");
    EXPECT_EQ(pop->count(), 2) << "1000 of each pays for two of 500";
    // A third purchase would need 1500 of a resource that the alliance holds 1000 of, so the count
    // stays at 2.
    tap("Alliance_Shop_Pop/Button_Jia");
    EXPECT_EQ(pop->count(), 2);
    tap("Alliance_Shop_Pop/Button_Jian");
    tap("Alliance_Shop_Pop/Button_Jian");
    EXPECT_EQ(pop->count(), 0);
    // The count is 0 here, yet the text shows the need of one purchase and not 0 x 500. The buy
    // button then answers with a notice and sends nothing.
    EXPECT_EQ(textOf("Alliance_Shop_Pop/number_1"), "500");
    tap("Alliance_Shop_Pop/Button_NowShip");
    EXPECT_TRUE(sees("Choose how many to buy first."));
    EXPECT_TRUE(server.sent(CG_BUYLEAGUEITEM).empty());
}

TEST_F(EconomyScreensTest, AnExpiredRowTakesItsPlaceInTheListWithIt) {
    l_profile->role->scheduleGlobal();
    const Long now = l_profile->role->getCurTimestamp();
    server.push(
        GC_REQUEST_LEAGUE_GIFT_LIST,
        {{{1, 404002, now + kHourMs}, {2, 404004, now + 1500}, {3, 404003, now - kHourMs}}, {{1, 3}}});
    l_command->createModule(modules::Alliance_Box);
    settle();
    // The same list comes again while the screen is open. It has to replace the rows, leaving 3
    // and not 6.
    server.push(
        GC_REQUEST_LEAGUE_GIFT_LIST,
        {{{1, 404002, now + kHourMs}, {2, 404004, now + 1500}, {3, 404003, now - kHourMs}}, {{1, 3}}});
    wait(0.5);
    auto* box = l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rowCount(), 3U);
    // By then the box that had 1.5 seconds is past its end and the one with an hour is not.
    wait(3);
    EXPECT_EQ(box->rowCount(), 2U) << "the one that ran out; one already expired stays, without a countdown";
    // The logic's tally of rows and the widget's items are counted apart: if only the first fell
    // to 2, a gap would stay where the row was.
    auto& list = dynamic_cast<ListView&>(*shown("Alliance_Box/listView_bag"));
    EXPECT_EQ(list.itemCount(), 2U) << "no empty container is left";
    EXPECT_EQ(textOf("Alliance_Box/AllianceBox_Item[2]/Text_peonum"), "") << "no count was given";
}

/// A box goes at the tick that finds no more than its last second left, not once its time is past: a row
/// shown with 1 s or less writes its time once and goes at its first tick.
TEST_F(EconomyScreensTest, ABoxGoesAtTheTickThatFindsItsLastSecondBegun) {
    struct Case {
        Long msLeft;
        /// The time that the row shows at first, and then after each tick that it stays.
        std::vector<std::string> times;
    };
    l_profile->role->scheduleGlobal();
    // Times are cut to whole seconds. 2500 ms shows 00:02, the first tick finds about 1.5 s and
    // shows 00:01, and the second finds about half a second and removes the row. 1800 ms shows
    // 00:01 and goes at the first tick, with about 0.8 s left. Below one hour the text loses its
    // hour field, so 01:00:00 is followed by 59:59.
    for (const auto& [msLeft, times] : {
             Case{2'500, {"00:02", "00:01"}},
             Case{1'800, {"00:01"}},
             Case{kHourMs + 1'700, {"01:00:01", "01:00:00", "59:59"}},
         }) {
        SCOPED_TRACE(fmt::format("{} ms left", msLeft));
        const Long now = l_profile->role->getCurTimestamp();
        server.push(GC_REQUEST_LEAGUE_GIFT_LIST, {{{1, 404002, now + msLeft}}, {}});
        l_command->createModule(modules::Alliance_Box);
        // To the frame in which the row first shows its time.
        for (int frame = 0; frame < 120 && textOf("Alliance_Box/AllianceBox_Item[1]/Text_time") == "--:--";
             ++frame)
            frames(1);
        auto* box = l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box);
        ASSERT_NE(box, nullptr);
        // The expected texts allow for this much delay and no more: 2500 ms less 500 is the last
        // point at which the row would still begin with 00:02.
        ASSERT_LT(l_profile->role->getCurTimestamp() - now, 500) << "the row shows within half a second";
        // Half a second after the row appears, each reading falls between two ticks, which come a
        // second apart, and not on one.
        wait(0.5);
        for (const std::string& time : times) {
            EXPECT_EQ(textOf("Alliance_Box/AllianceBox_Item[1]/Text_time"), time);
            wait(1);
        }
        // The box of over an hour is still there after its three readings. The two short ones must
        // have lost both the row and its container.
        if (msLeft < kHourMs) {
            EXPECT_EQ(box->rowCount(), 0U);
            EXPECT_EQ(dynamic_cast<ListView&>(*shown("Alliance_Box/listView_bag")).itemCount(), 0U);
        }
        l_command->destoryModule(modules::Alliance_Box.name);
        settle();
    }
}

TEST_F(EconomyScreensTest, TwoQuickTapsOnBuyOpenOneConfirmationAndBuyOnce) {
    l_command->createModule(modules::Alliance_Shop_Pop, {.type = 2, .shopBeanId = 3001});
    settle();
    tap("Alliance_Shop_Pop/Button_NowShip");
    tap("Alliance_Shop_Pop/Button_NowShip");
    // Nothing settles between the two taps. A second question stacked on the first could be
    // confirmed as well and buy twice, so one pop-up has to stand for both.
    settle();
    EXPECT_EQ(drive::findShown("AlertPanel").size(), 1U);
    tap("AlertPanel/button_confirm");
    settle();
    EXPECT_TRUE(drive::findShown("AlertPanel").empty());
    EXPECT_EQ(server.sent(CG_BUYLEAGUEITEM).size(), 1U);
}

TEST_F(EconomyScreensTest, AThousandBoxesAndTimesAtTheEndsOfSixtyFourBitsAllList) {
    l_profile->role->scheduleGlobal();
    const Long now = l_profile->role->getCurTimestamp();
    GetRequestLeagueGiftListBackMessage list;
    // End times at both limits of a Long and at 0. The smallest value less a positive current time
    // does not fit in a Long, so a countdown worked out by plain subtraction would overflow there.
    list.giftList = {{1, 404002, std::numeric_limits<Long>::max()},
                     {2, 404002, std::numeric_limits<Long>::min()},
                     {3, 404002, 0}};
    // The 997 boxes added here make 1000 with the three above. Each has more than an hour left, so
    // none can run out while the test waits.
    for (Long id = 4; id <= 1000; ++id)
        list.giftList.push_back({id, 404002, now + kHourMs + id});
    server.push(GC_REQUEST_LEAGUE_GIFT_LIST, list);
    l_command->createModule(modules::Alliance_Box);
    // The wait grows with the list: 1000 / 30.0 + 2 is about 35 seconds, enough when 30 rows or
    // more are added each second.
    wait(1000 / 30.0 + 2);
    auto* box = l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rowCount(), 1000U) << "boxes long expired are listed, and none runs out meanwhile";
    // The hours of so distant an end may take any number of digits, so the text is matched by its
    // shape. The two ends in the past show the placeholder.
    EXPECT_THAT(textOf("Alliance_Box/AllianceBox_Item[1]/Text_time"),
                testing::MatchesRegex("[0-9]+:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(textOf("Alliance_Box/AllianceBox_Item[2]/Text_time"), "--:--");
    EXPECT_EQ(textOf("Alliance_Box/AllianceBox_Item[3]/Text_time"), "--:--");
}

TEST_F(EconomyScreensTest, TwoQuickTapsOnAClaimSendTwoClaims) {
    const Long now = l_profile->role->getCurTimestamp();
    server.push(GC_REQUEST_LEAGUE_GIFT_LIST, {{{1, 404002, now + kHourMs}}, {}});
    l_command->createModule(modules::Alliance_Box);
    settle();
    server.clearSent();
    tap("Alliance_Box/AllianceBox_Item[1]/Button_1");
    tap("Alliance_Box/AllianceBox_Item[1]/Button_1");
    // The test leaves open which of the two messages claims this box and adds up both. A total of
    // 2 means that the button still works while the first claim is unanswered.
    EXPECT_EQ(server.sent(CG_REQUEST_LEAGUE_GIFT).size() + server.sent(CG_KILLBOSS_LEAGUE_GIFT).size(), 2U);
}

}  // namespace
}  // namespace qf
