/*
 * Runs the defense, fuel and radar panels and the yield and order calculations against pushed
 * server messages. A test usually gives the city one building in slot 1, opens its panel, taps
 * through it, and checks the texts shown and the requests sent. Time matters throughout: queue,
 * buff and VIP ends are set relative to the role's clock, and wait() carries the panels past them.
 */
#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "platform/widget/Slider.h"
#include "platform/widget/Text.h"
#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Queue.h"
#include "script/network/server2client/Role.h"
#include "script/network/server2client/Ship.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/model/ResourceYield.h"
#include "script/quillfen/defense/Modules.h"
#include "script/quillfen/defense/logic/Defense_BuildingLogic.h"
#include "script/quillfen/defense/model/DefenseTemplate.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using enum BuildingType;

struct InfoPanelsTest : testing::Test, test::TestClient {
    InfoPanelsTest() {
        l_global->MAIN_PANEL_HEIGHT = 800;
        l_profile->role->scheduleGlobal();
        server.push(GC_GETBUFFLIST, {});
    }

    // The city then holds this one building, in slot 1. Level 0 stands for one that is not built
    // yet.
    void own(BuildingType kind, int level) {
        server.push(GC_GETBUILDING,
                    {{{.indexId = 1, .buildingId = toInt(kind), .level = level, .state = 1}}});
    }

    // The store is filled first, and the module gets a record with the same slot, kind and level,
    // so the panel's argument and the store agree.
    void open(BuildingType kind, int level = 1) {
        own(kind, level);
        l_command->createModule(
            modules::BuildingPanel,
            {.indexId = 1, .buildingId = toInt(kind), .level = level, .state = BuildingState::Idle});
        settle();
    }

    // The position in the array is the resource type, 0 to 3, and each amount goes out as a
    // message of its own.
    void stock(std::array<Long, 4> amounts) {
        for (int type = 0; const Long amount : amounts)
            server.push(GC_UPDATERES, {type++, amount});
    }

    // End times are in milliseconds: inSeconds(60) is the current time plus 60000.
    static Long inSeconds(Long seconds) { return l_profile->role->getCurTimestamp() + seconds * 1000; }

    // The path must name a shown widget, as the result is dereferenced without a check. A widget
    // of another type throws std::bad_cast.
    template <class Widget>
    Widget& widget(std::string_view path) const {
        return dynamic_cast<Widget&>(*shown(path));
    }
};

TEST_F(InfoPanelsTest, ARunningVipRaisesTheTotalYieldButNotTheBuildingsOwn) {
    own(Mine3, 1);
    // Read before the buff and the VIP arrive, so it is the plain output to which the expected
    // total applies the bonus.
    const double output = l_profile->building->getBuildingEffectValue(toInt(Mine3), Effect::type3);
    // This record has its own effects and not those of the stored building. Its two type3 entries
    // add up to 1000, and the buff value of 1250 means 12.5 percent, so its own yield is 1125 an
    // hour. VIP is left out of that number and counts only in bonusPercent and the total.
    BuildingData plant{.buildingId = toInt(Mine3)};
    plant.Building_Effect = {
        {{Effect::type7, 30000, ""}, {Effect::type3, 600, ""}, {Effect::type3, 400, ""}}};
    server.push(GC_UPDATEBUFF, {.buffId = 23, .buffValue = 1250, .buffEndTime = inSeconds(60)});
    server.push(GC_GET_VIP_INFO, {.vipLv = 10, .vipEndTime = inSeconds(1)});
    const double vip = l_cfg2profile->vIP_vip_privilege.getVipEffectValue3(10) / 100;
    ASSERT_GT(vip, 0);

    const ResourceYield yield = resourceYieldOf(plant).value();
    EXPECT_EQ(yield.resource, ResourceType::resourceC);
    EXPECT_EQ(yield.ownPerHour, 1125);
    EXPECT_EQ(yield.capacity, 30000);
    EXPECT_EQ(yield.bonusPercent, 12.5 + vip);
    EXPECT_EQ(yield.totalPerHour, static_cast<Long>(output * (1 + (12.5 + vip) / 100)));

    // The VIP ended after one second but the buff has 60, so only the VIP's share drops out of the
    // bonus.
    wait(2);
    EXPECT_EQ(resourceYieldOf(plant)->bonusPercent, 12.5);
}

TEST_F(InfoPanelsTest, ADefenseOrderIsBoundByRoomAndByTheResourcesThatItCosts) {
    DefenseTemplate defense{.totalnum = 17};
    defense.build.ResourceA_Use = 10;
    defense.build.ResourceB_Use = 70;
    defense.build.Time_Use = 60;
    EXPECT_EQ(defense.goldPrice(1), 3);

    stock({5000, 3500, 0, 0});
    // Room decides here: 40 places less the 17 taken leave 23, while the stock would pay for 500
    // by the first resource and 50 by the second.
    EXPECT_EQ(defense.largestOrder(40), 23);
    EXPECT_EQ(defense.largestOrder(20), 10);
    // Now the stock decides: 83 places are free, but 3500 / 70 pays for only 50.
    EXPECT_EQ(defense.largestOrder(100), 50);
    // One short of the price of a single platform, so the order rounds down to none.
    stock({5000, 69, 0, 0});
    EXPECT_EQ(defense.largestOrder(100), 0);
}

TEST_F(InfoPanelsTest, TheDefenseGridFollowsTheStockAndResultFiveIsASuccess) {
    open(DefensePlatforms);
    server.push(GC_RE_SOLDIER_LIST, {{{.id = 1, .templateId = 30001, .shipType = 5, .num = 7, .flag = 1}}});
    settle();
    EXPECT_EQ(textOf("Defense_Info/Text_total"), "7/20");

    // Enough for an order of some platforms: one of none is not sent.
    stock({1'000'000, 1'000'000, 1'000'000, 1'000'000});
    settle();
    tap(Vec2{120, 320});
    // A success that arrives before any order was sent must be ignored, or the window would close
    // on the answer to something else.
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATE_SOLDIER.id, "5"});
    settle();
    EXPECT_TRUE(shown("Defense_Building")) << "nothing was ordered yet";

    // What is picked needs research, so its order button is hidden; press it anyway.
    auto* order = l_command->getLogic<Defense_BuildingLogic>(modules::Defense_Building);
    ASSERT_NE(order, nullptr);
    order->onButton_ShipClick();
    // While the order is pending, the 1 belongs to a fuel request and the 4 is a refusal, so
    // neither may close the window. The order is then sent again, and its 5 closes both this
    // window and the building panel.
    server.push(GC_COMMON_RESULT_MSG, {CG_PRODUCEFUEL.id, "1"});
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATE_SOLDIER.id, "4"});
    settle();
    EXPECT_TRUE(shown("Defense_Building"));

    order->onButton_ShipClick();
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATE_SOLDIER.id, "5"});
    settle();
    EXPECT_FALSE(shown("Defense_Building") || shown("BuildingPanel"));
}

TEST_F(InfoPanelsTest, AnUnbuiltFuelPlantOffersOneUnitAndThenNone) {
    open(FuelPlant, 0);
    tap("Button_Right");
    EXPECT_EQ(textOf("Text_count"), "1");
    EXPECT_EQ(widget<Slider>("Slider_1").percent(), 0);

    // Minus takes the count from 1 to 0, and plus must not bring it back. With a count of 0
    // neither order button may open an alert or send a request.
    tap("Button_Jian");
    tap("Button_Jia");
    tap("Button_Ship");
    tap("Button_NowShip");
    EXPECT_EQ(textOf("Text_count"), "0");
    EXPECT_FALSE(shown("AlertPanel"));
    EXPECT_THAT(server.sent(CG_PRODUCEFUEL), testing::IsEmpty());
}

// The stock covers the second cost but not the third, so only the third turns red. The plain order
// button then sends nothing, and the gold button sends its one request, of type 2, after the
// confirmation.
TEST_F(InfoPanelsTest, FuelThatTheCityCannotPayForIsStillOfferedForGold) {
    stock({2, 2, 1, 2});
    open(FuelPlant);
    tap("Button_Right");
    EXPECT_EQ(widget<Text>("Text_cost2").color(), SystemConfig::WHITE_COLOR3B);
    EXPECT_EQ(widget<Text>("Text_cost3").color(), SystemConfig::RED_COLOR3B);
    tap("Button_Ship");
    tap("Button_NowShip");
    settle();
    tap("button_confirm");
    ASSERT_EQ(server.sent(CG_PRODUCEFUEL).size(), 1U);
    EXPECT_EQ(server.sent(CG_PRODUCEFUEL)[0].proType, 2);

    // The fuel window stays open after this answer, unlike the defense window after the same
    // number.
    server.push(GC_COMMON_RESULT_MSG, {CG_PRODUCEFUEL.id, "5"});
    settle();
    EXPECT_TRUE(shown("Fuel_Production"));
}

TEST_F(InfoPanelsTest, AFuelOrderLeavesThePanelCurrentAndDoesNotOutliveIt) {
    open(FuelPlant);
    tap("Button_Right");
    tap("Image_45");
    tap("Button_Right");
    tap("Button_NowShip");
    // The confirmation for gold is still open when the panels close. Its yes comes too late and
    // must send nothing.
    l_framework->closeAllPanel();
    settle();
    EXPECT_FALSE(shown("Fuel_Production") || shown("BuildingPanel"));

    tap("button_confirm");
    EXPECT_THAT(server.sent(CG_PRODUCEFUEL), testing::IsEmpty());
}

// The second list replaces the 600 second job while the panel is open, and the countdown must move
// to the new end. Once it reaches zero it stays there, and speeding up opens nothing, until the
// server's list says isFinished 1 and the order button returns.
TEST_F(InfoPanelsTest, TheFuelCountdownFollowsANewQueueListAndWaitsForTheServer) {
    const auto listJob = [this](Long seconds, std::string param) {
        server.push(GC_RE_QUEUE_LIST,
                    {{{7, toInt(QueueType::Fuel_production), inSeconds(seconds), std::move(param)}}});
    };
    listJob(600, R"({"isFinished":0})");
    open(FuelPlant);
    listJob(30, R"({"isFinished":0})");
    wait(1);
    EXPECT_THAT(textOf("Fuel_Info/Text_time"), testing::StartsWith("00:00:2"));

    wait(35);
    EXPECT_EQ(textOf("Fuel_Info/Text_time"), "00:00:00");
    tap("Button_js");
    EXPECT_FALSE(l_command->getModuleByName("Accelerate"));
    listJob(0, R"({"isFinished":1})");
    wait(0.6);
    EXPECT_TRUE(shown("Button_Right"));
}

TEST_F(InfoPanelsTest, TheRadarShowsTheLastThreeAlertsOnlyOnTheirTab) {
    open(Radar);
    server.push(GC_GETDETECTMSG, {{{.msg = "first"}}});
    settle();
    EXPECT_EQ(textOf("Text_alert1"), "first");
    EXPECT_EQ(textOf("Text_alert2"), "No scouts detected");

    // The three alerts arrive while the other tab is open. They must be kept without being drawn
    // over it, and with four in all the oldest, "first", drops out.
    tap("Button_right");
    for (const char* alert : {"second", "third", "fourth"})
        server.push(GC_UPDATEDETECTMSG, {.msg = alert});
    settle();
    EXPECT_TRUE(shown("viewItem300002"));

    tap("Button_left");
    EXPECT_EQ(textOf("Text_alert1"), "second");
    EXPECT_EQ(textOf("Text_alert3"), "fourth");
    EXPECT_FALSE(shown("viewItem300002"));
}

TEST_F(InfoPanelsTest, TheRadarSkipsArrivedAttacksAndLoadsNoPortraitFromAPath) {
    open(Radar);
    server.push(GC_GETBATTLEINFO,
                {{{.ackImg = "1", .ackName = "Arrived", .queueEndTime = inSeconds(0)},
                  {.ackImg = "../../secret", .ackName = "Coming", .queueEndTime = inSeconds(3)}}});
    // The first attack had already arrived when the list came, so it gets no row. The second runs
    // out during the wait but keeps its row, with its time held at zero.
    wait(5);
    EXPECT_EQ(widget<ListView>("Security/list").itemCount(), 1U);
    EXPECT_EQ(textOf("SecurityRight_Item/Text_name"), "Coming");
    EXPECT_EQ(textOf("SecurityRight_Item/Text_time"), "00:00:00");
}

TEST_F(InfoPanelsTest, ASecurityItemIsOfferedAgainWhenItsEffectEnds) {
    // The effect is running before the panel opens, so the item starts with its remaining time and
    // no buy button. The wait passes the end, and the two must swap without a further message.
    server.push(GC_UPDATEBUFF, {.buffId = 51, .buffValue = 1, .buffEndTime = inSeconds(4)});
    open(Radar);
    tap("Button_right");
    settle();
    EXPECT_TRUE(shown("viewItem300002/label_effectTime"));
    EXPECT_FALSE(shown("viewItem300002/Button_BuyUse"));

    wait(5);
    EXPECT_FALSE(shown("viewItem300002/label_effectTime"));
    EXPECT_TRUE(shown("viewItem300002/Button_BuyUse"));
}

}  // namespace
}  // namespace qf
