#include <limits>

#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/mvc/instance/command/Command.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_Role.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/League.h"
#include "script/network/server2client/Gift.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_BoxLogic.h"
#include "script/quillfen/union/logic/Alliance_Shop_PopLogic.h"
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
    l_command->createModule(modules::Alliance_Shop);
    for (int frame = 0; frame < 120 && !shown("Alliance_Shop/Alliance_Shop_Item[1]"); ++frame)
        frames(1);
    // The answer comes while the first line is all that stands; the others follow a frame or two apart.
    ASSERT_EQ(shown("Alliance_Shop/Alliance_Shop_Item[3]"), nullptr);
    server.push(GC_GET_LEAGUE_SHOP, {{{3001, 5}, {3007, 4}, {3008, -3}}});
    wait(1);
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[1]/number"), "x5");
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[2]/number"), "x0") << "a good that the answer lacks";
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[7]/number"), "x4");
    EXPECT_EQ(textOf("Alliance_Shop/Alliance_Shop_Item[8]/number"), "x0") << "a negative stock";
}

TEST_F(EconomyScreensTest, TheMostThatTheAllianceBuysIsFiniteAndACountOfNoneShowsTheCostOfOne) {
    l_command->createModule(modules::Alliance_Shop_Pop, {.type = 2, .shopBeanId = 3001});
    settle();
    auto* pop = l_command->getLogic<Alliance_Shop_PopLogic>(modules::Alliance_Shop_Pop);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->count(), 1);
    tap("Alliance_Shop_Pop/Button_Jia");
    EXPECT_EQ(pop->count(), 2) << "1000 of each pays for two of 500";
    tap("Alliance_Shop_Pop/Button_Jia");
    EXPECT_EQ(pop->count(), 2);
    tap("Alliance_Shop_Pop/Button_Jian");
    tap("Alliance_Shop_Pop/Button_Jian");
    EXPECT_EQ(pop->count(), 0);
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
    server.push(
        GC_REQUEST_LEAGUE_GIFT_LIST,
        {{{1, 404002, now + kHourMs}, {2, 404004, now + 1500}, {3, 404003, now - kHourMs}}, {{1, 3}}});
    wait(0.5);
    auto* box = l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rowCount(), 3U);
    wait(3);
    EXPECT_EQ(box->rowCount(), 2U) << "the one that ran out; one already expired stays, without a countdown";
    auto& list = dynamic_cast<ListView&>(*shown("Alliance_Box/listView_bag"));
    EXPECT_EQ(list.itemCount(), 2U) << "no empty container is left";
    EXPECT_EQ(textOf("Alliance_Box/AllianceBox_Item[2]/Text_peonum"), "") << "no count was given";
}

TEST_F(EconomyScreensTest, TwoQuickTapsOnBuyOpenOneConfirmationAndBuyOnce) {
    l_command->createModule(modules::Alliance_Shop_Pop, {.type = 2, .shopBeanId = 3001});
    settle();
    tap("Alliance_Shop_Pop/Button_NowShip");
    tap("Alliance_Shop_Pop/Button_NowShip");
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
    list.giftList = {{1, 404002, std::numeric_limits<Long>::max()},
                     {2, 404002, std::numeric_limits<Long>::min()},
                     {3, 404002, 0}};
    for (Long id = 4; id <= 1000; ++id)
        list.giftList.push_back({id, 404002, now + kHourMs + id});
    server.push(GC_REQUEST_LEAGUE_GIFT_LIST, list);
    l_command->createModule(modules::Alliance_Box);
    wait(1000 / 30.0 + 2);
    auto* box = l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rowCount(), 1000U) << "boxes long expired are listed, and none runs out meanwhile";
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
    EXPECT_EQ(server.sent(CG_REQUEST_LEAGUE_GIFT).size() + server.sent(CG_KILLBOSS_LEAGUE_GIFT).size(), 2U);
}

}  // namespace
}  // namespace qf
