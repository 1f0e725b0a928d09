/*
 * Drives the city map through a test client: server messages go in, and the tests read back nodes,
 * scroll position, signals and draw calls. The building list is pushed before the layer is added,
 * so the layer starts from what has already arrived, while later pushes change a layer that
 * stands. Nodes called building plus a number go by plot, but those called viewItem plus a number
 * go by kind, so a mine on plot 7 is both building7 and viewItem2.
 */
#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "platform/render/DrawList.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/home/logic/MainCityLayer.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/signal/Signal_Common.h"
#include "tests/support/Finger.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Kind { kCentre = 1, kMine = 2, kSmelter = 3, kDefense = 6, kShipyard = 7, kLastKind = 17 };
enum State { kIdle = 1, kRising, kFalling, kRemoved };

class City : public testing::Test, public test::TestClient, public Owner {
protected:
    MainCityLayer& open(std::vector<WireBuilding> buildings = {}, Size view = Engine::kDefaultScreen) {
        server.push(GC_GETBUILDING, {std::move(buildings)});
        auto& city = scene().add<MainCityLayer>(Rect::of(view));
        frames();
        return city;
    }

    // The queue's id is its type, so a second call for the same type addresses the same queue and
    // can stop what the first one started. A running queue is one whose param says isFinished 0.
    void setQueue(QueueType type, bool running) {
        server.push(GC_UPDATE_QUEUE, {.id = toInt(type),
                                      .queueType = toInt(type),
                                      .param = running ? R"({"isFinished":0})" : R"({"isFinished":1})"});
    }

    // Gives "none" both when no light is shown and when the node found is not an Armature, since
    // the cast turns either into null.
    [[nodiscard]] std::string lightMovement() const {
        const auto* light = dynamic_cast<const Armature*>(shown("Armature_UPLV"));
        return light ? light->movement() : "none";
    }
};

TEST_F(City, StartsOnItsHeartAndZoomsWithinItsLimits) {
    MainCityLayer& city = open();
    EXPECT_EQ(city.mscale(), 0.75);
    EXPECT_NEAR(city.innerContainer().position().x, -902.27, 0.01);
    EXPECT_NEAR(city.innerContainer().position().y, -460, 0.01);

    // A turn of 9 either way overshoots, so the scale must stop exactly at its limit: 1.1 above,
    // and 960 / 2200, about 0.436, below. Only the first pair names its type; the second takes it
    // over.
    for (const auto& [turn, scale] : {std::pair{9.0, 1.1}, {-9.0, 960.0 / 2200}}) {
        city.onWheel({10, 10}, turn);
        EXPECT_DOUBLE_EQ(city.mscale(), scale);
        EXPECT_EQ(city.correction(), Vec2{});
    }
}

TEST_F(City, StartsUnscaledInAViewThatIsTallEnough) {
    const MainCityLayer& city = open({}, {640, 2200});
    EXPECT_EQ(city.mscale(), 1);
    EXPECT_EQ(city.minscale, 0.5);
}

TEST_F(City, ADragHidesTheBarsOnceAndMovesTheSkyLessThanTheGround) {
    std::vector<std::string> heard;
    l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_TOP, [&] { heard.emplace_back("hide"); });
    l_framework->addSlot2Signal(this, g_signale_SHOW_HOME_BOTTOM, [&] { heard.emplace_back("show"); });
    const MainCityLayer& city = open();
    tap({20, 900});
    EXPECT_THAT(heard, IsEmpty());

    const Vec2 ground = city.innerContainer().position();
    const Vec2 sky = shown("Node_2")->position();
    // The finger goes 300 to the left. The ground follows by the full 300, while the sky node's
    // own position shifts by 100 the other way.
    drag({400, 500}, {100, 500});
    settle();
    EXPECT_THAT(heard, ElementsAre("hide", "show"));
    EXPECT_NEAR(city.innerContainer().position().x, ground.x - 300, 0.01);
    EXPECT_NEAR(shown("Node_2")->position().x, sky.x + 100, 0.01);
}

TEST_F(City, TheBarsReturnWhenADragTurnsIntoAPinch) {
    bool hidden = false;
    l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_BOTTOM, [&] { hidden = true; });
    l_framework->addSlot2Signal(this, g_signale_SHOW_HOME_TOP, [&] { hidden = false; });
    open();
    test::Finger first{{300, 500}};
    first.moveBy({40, 0});
    ASSERT_TRUE(hidden);
    // The second finger goes down and up while the first is still held. The bars hidden by the
    // drag must be back once both are lifted, although the gesture did not end as a plain drag.
    test::Finger{{100, 500}, 1}.lift();
    first.lift();
    EXPECT_FALSE(hidden);
}

TEST_F(City, ShipsKeepPassingAndLeave) {
    open();
    EXPECT_FALSE(shown("flight"));
    int passes = 0;
    bool wasFlying = false;
    for (int second = 0; second < 300; ++second) {
        wait(1);
        const bool flying = shown("flight") != nullptr;
        // Counts a pass when a ship seen one second ago is gone now; exchange hands back the old
        // state while storing the new one. A pass still under way at the end is not counted.
        if (std::exchange(wasFlying, flying) && !flying) ++passes;
    }
    EXPECT_GE(passes, 4);
}

TEST_F(City, ARemovedBuildingNeverHidesTheOneThatTookItsPlace) {
    // Plot 7 is listed twice, as a standing mine and as a removed smelter. A removal takes effect
    // only if its kind matches what stands there, so the mine survives until its own removal
    // arrives.
    open({{7, kMine, 2, kIdle}, {7, kSmelter, 0, kRemoved}});
    EXPECT_EQ(textOf("viewItem2/lv"), "2");
    server.push(GC_BUILDINGUPDATE, {7, kSmelter, 0, kRemoved});
    EXPECT_TRUE(shown("viewItem2"));
    server.push(GC_BUILDINGUPDATE, {7, kMine, 2, kRemoved});
    EXPECT_FALSE(shown("lv"));
}

TEST_F(City, AnEmptiedSlotInvitesBuildingAgain) {
    open({});
    // The pointer is read again after both updates, so the layer has to hide and reveal this one
    // node and not replace it.
    const Node* sign = shown("building7/sign");
    ASSERT_TRUE(sign);
    server.push(GC_BUILDINGUPDATE, {7, kMine, 2, kIdle});
    EXPECT_FALSE(sign->visible());
    server.push(GC_BUILDINGUPDATE, {7, kMine, 2, kRemoved});
    EXPECT_TRUE(sign->visible());
}

TEST_F(City, IgnoresUnknownSlotsAndKindsAndReportsIdleBuildingsToTheTutorial) {
    std::vector<GuideReport> reports;
    l_framework->addSlot2Signal(this, g_signale_Guide_Trigger, [&](const GuideReport& report) {
        if (report.condition != GuideCondition::VIEW_SHOW) reports.push_back(report);
    });
    // Plot 18 and kind 99 are unknown, and the smelter is still rising, so only the idle mine is
    // reported, with its level 3. The slot is added before opening because the reports come while
    // the layer opens.
    open({{18, kMine, 1, kIdle}, {8, 99, 1, kIdle}, {7, kMine, 3, kIdle}, {21, kSmelter, 1, kRising}});
    EXPECT_THAT(reports, ElementsAre(GuideReport{GuideCondition::BUILDING_COMPLETE, GuideBuilding{kMine, 3}},
                                     GuideReport{GuideCondition::ENTER_CITY}));
}

TEST_F(City, TheUpgradeLightComesLoopsAndGoesButNeverOnTheCommandCentre) {
    open({{1, kCentre, 1, kRising}});
    EXPECT_EQ(lightMovement(), "none");
    server.push(GC_BUILDINGUPDATE, {7, kMine, 0, kRising});
    EXPECT_EQ(lightMovement(), "chuxian");
    wait(1);
    EXPECT_EQ(lightMovement(), "xunhuan");
    server.push(GC_BUILDINGUPDATE, {7, kMine, 1, kIdle});
    // When the upgrade ends the light is not dropped at once: it plays a last movement first, and
    // the node is gone within a second.
    EXPECT_EQ(lightMovement(), "xiaoshi");
    wait(1);
    EXPECT_EQ(lightMovement(), "none");
}

TEST_F(City, ArrowsAndWorkingAnimationsFollowTheQueues) {
    server.push(GC_RE_QUEUE_LIST, {});
    open({{1, kCentre, 1, kIdle}, {5, kShipyard, 1, kIdle}, {7, kMine, 1, kIdle}});
    EXPECT_TRUE(shown("viewItem1/upgrade"));
    EXPECT_FALSE(shown("viewItem7/upgrade")) << "it needs a higher command centre";
    server.push(GC_BUILDINGUPDATE, {1, kCentre, 2, kIdle});
    EXPECT_TRUE(shown("viewItem7/upgrade"));
    setQueue(QueueType::Build, true);
    EXPECT_FALSE(shown("upgrade"));

    EXPECT_TRUE(shown("viewItem2/Armature_1")) << "a mine has no queue, and always works";
    // Ends on false so that the animation is seen to stop as well as to start.
    for (const bool running : {false, true, false}) {
        setQueue(QueueType::Light_Ship, running);
        EXPECT_EQ(shown("viewItem7/Armature_1") != nullptr, running);
    }
}

TEST_F(City, ATapCountsWithinACircleThatIsWiderForTheCommandCentre) {
    open({{1, kCentre, 1, kIdle}, {4, kDefense, 1, kIdle}});
    const auto flashes = [this](const std::string& slot, Vec2 point) {
        tap(shown(slot)->pointToScene(point));
        frames(3);
        return shown(slot + "/Image_1")->opacity() < Node::kOpaque;
    };
    // The points lie on diagonals: (49, 49) is about 69 from the node's origin and (51, 51) about
    // 72, so the ordinary radius falls between those. For the command centre the bounds are about
    // 99 and 102. The misses come first, so that no flash left from a hit can be taken for a new
    // one.
    EXPECT_FALSE(flashes("viewItem6", {51, 51}));
    EXPECT_FALSE(flashes("viewItem1", {72, 72}));
    EXPECT_TRUE(flashes("viewItem6", {49, 49}));
    EXPECT_TRUE(flashes("viewItem1", {70, 70}));
}

TEST_F(City, AFullCityHasEveryPictureAndIsDrawnInAFewCalls) {
    server.push(GC_RE_QUEUE_LIST, {});
    for (int type = toInt(QueueType::Science); type <= toInt(QueueType::Defense_platform); ++type) {
        setQueue(QueueType{type}, true);
    }
    MainCityLayer& city = open();
    int kind = 0;
    for (const int plot : l_cfg2profile->building_Location_Building_Location.sortedIds()) {
        Node* slot = shown("building" + std::to_string(plot));
        ASSERT_TRUE(slot) << plot;
        // Runs through 1 to 17 and starts again, so 0 gives 1 and 17 gives 1, whatever number of
        // plots the sheet holds.
        kind = kind % kLastKind + 1;
        server.push(GC_BUILDINGUPDATE, {plot, kind, 1, kIdle});
        EXPECT_FALSE(slot->find("Image_1")->ownBounds().empty()) << kind;
    }
    city.onWheel({320, 480}, -9);
    const auto drawCalls = [] {
        DrawList list;
        l_director->render(list);
        return list.batches().size();
    };
    const std::size_t zoomedOut = drawCalls();
    EXPECT_LE(zoomedOut, 30U);
    // Zoomed in, the buildings come to a larger size of their pictures before their plates and lights do.
    while (city.mscale() < city.maxscale) {
        // The loop ends because the wheel stops exactly at maxscale.
        city.onWheel({320, 480}, 0.25);
        EXPECT_LE(drawCalls(), zoomedOut) << city.mscale();
    }
}

}  // namespace
}  // namespace qf
