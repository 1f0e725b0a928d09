/*
 * Drives the star map by touch, zoom, server messages and passing time, then checks what it draws,
 * where its view stands and what it asks the server for. Results are found by node name in the
 * scene, by route in the route layers, or in the list of messages sent. Order matters within a
 * test: sent messages pile up until they are cleared, and a position to compare is read before the
 * push that might move it. Time has to be played where the map puts work off, as with tiles after
 * a drag or newly come stars.
 */
#include <gmock/gmock.h>

#include "platform/scene/Director.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/WorldMap.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "script/quillfen/world/logic/RouteLayer.h"
#include "script/quillfen/world/model/MapGeometry.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using namespace testing;

class WorldMapTest : public Test, public test::WorldClient {
protected:
    // The layer must be in the scene, since the result of find is used unchecked. The key is a
    // galaxy's id for "otherRoutes" and 0 for "ownRoutes".
    [[nodiscard]] const std::vector<RouteLayer::Line>& lines(std::string_view layer, int key) const {
        return scene().find<RouteLayer>(layer)->lines(key);
    }

    /// What the own fleet's ship plays, or "warp".
    [[nodiscard]] std::string phase() const {
        // Asked first, so a visible warp decides the phase whatever the ship's own armature is
        // playing. The ship must exist otherwise: it is dereferenced at once.
        if (shown("fleet/warp")) return "warp";
        return dynamic_cast<Armature&>(*shown("fleet/ship")).movement();
    }

    // One column beside the home galaxy at x 5, y 10, so a march there has to leave the galaxy.
    static constexpr StarPlace kNextDoor{{6, 10}, 1};
};

TEST_F(WorldMapTest, OpensOnTheHomeStarAndAsksOnlyForTheCentreGalaxy) {
    openWorld();
    EXPECT_DOUBLE_EQ(map().mscale(), 0.7);
    const Vec2 home = getGalaxyPosition(kHome.galaxy) + starOffset(kHome);
    // World units times the scale of 0.7 give the distance on screen: 45.6 there is about 65.1 in
    // the world.
    EXPECT_NEAR((home - map().getCenterPosition()).y * 0.7, 45.6, 0.01);
    // Each also holds for an empty list, so Not(IsEmpty()) is what proves that the map asked at
    // all.
    EXPECT_THAT(server.sent(CG_GETGALAXYSTARS), AllOf(Not(IsEmpty()), Each(FieldsAre(kHomeGalaxy))));
    EXPECT_TRUE(shown("galaxy_1006") && !shown("galaxy_806"));
    EXPECT_EQ(textOf("Text_3"), "x:5 y:10");
}

TEST_F(WorldMapTest, JumpsRebuildTheMapButRoutesAreAskedOnceUntilItCloses) {
    const auto timesAsked = [&] {
        return std::ranges::count(server.sent(CG_GET_STARLIGATURE_LIST), 612,
                                  &GetStarLigatureListMessage::galaxyId);
    };
    // No world is open yet, so there is nothing to show the galaxy in. goToGalaxy, unlike
    // showGalaxy, works from here.
    EXPECT_FALSE(WorldMap::showGalaxy(612));
    WorldMap::goToGalaxy(612);
    frames();
    WorldMap::showGalaxy(3001);
    EXPECT_EQ(textOf("Text_3"), "x:12 y:7");
    // The coordinates above still read x:12 y:7, those of 612, after the call for 3001. This
    // second jump into 612, now to a star, must not ask for its routes again.
    WorldMap::goToGalaxy(612, 99);
    EXPECT_EQ(timesAsked(), 1);

    // Closing the module forgets which galaxies were asked for, so the same jump now brings the
    // count from 1 to 2.
    l_command->destoryModule(modules::World);
    WorldMap::goToGalaxy(612);
    frames();
    EXPECT_EQ(timesAsked(), 2);
}

TEST_F(WorldMapTest, TilesFollowAfterTheFingerLiftsAndNothingOutlivesTheLayer) {
    openWorld();
    zoomTo(0.25);
    l_director->input().touch(0, TouchPhase::Began, {620, 500});
    l_director->input().touch(0, TouchPhase::Moved, {20, 500});
    // The finger is still down, so even half a second brings no new tiles. After the lift 0.15 is
    // enough, which shows that the lift and not the time sets them off.
    wait(0.5);
    EXPECT_FALSE(shown("galaxy_908"));
    l_director->input().touch(0, TouchPhase::Moved, {19, 500});
    l_director->input().touch(0, TouchPhase::Ended, {19, 500});
    wait(0.15);
    EXPECT_TRUE(shown("galaxy_908/starLayer") && shown("galaxy_904") && shown("homeArrow"));
    // At 0.36 the view holds fewer galaxies than at 0.25, so 904 goes while 908 stays, but without
    // its star layer.
    zoomTo(0.36);
    EXPECT_TRUE(shown("galaxy_908") && !shown("galaxy_908/starLayer") && !shown("galaxy_904") &&
                !shown("homeArrow"));

    drag({600, 500}, {100, 500}, 0.1);
    shown("map")->remove();
    // Cleared after the layer is removed, so that what the drag asked for does not count. The
    // march and the revealed stars that follow must not wake anything the layer left behind.
    server.clearSent();
    march("DEPARTURE", kNextDoor);
    reveal(crowd(907));
    EXPECT_THAT(server.sent(CG_GETGALAXYSTARS), IsEmpty());
}

TEST_F(WorldMapTest, ALongFlightLeavesNoMoreNodesThanAShortOne) {
    openWorld();
    const auto nodesAfter = [&](int galaxies) {
        // Out and back by the same number of columns, so both counts are taken over the same
        // place. 20 galaxies make 40 pans and 120 make 240; a node left behind by a pan would show
        // in the difference.
        for (const double way : {kColumnPitch, -kColumnPitch}) {
            for (int step = 0; step < galaxies; ++step)
                pan({way, 0});
        }
        return countNodes();
    };
    const int few = nodesAfter(20);
    EXPECT_EQ(nodesAfter(120), few);
}

TEST_F(WorldMapTest, AQueueUpdateInAnotherCopyOfTheWorldLeavesTheViewAsItWas) {
    openWorld();
    // Two halves make one whole world width: the same galaxies are in view, but in the next copy
    // of the world.
    pan({kWorldSize.width / 2, 0});
    pan({kWorldSize.width / 2, 0});
    const Vec2 before = shown("galaxy_905")->pointToScene({});
    server.push(GC_UPDATE_QUEUE, {.id = 9, .queueType = 1005});
    // The update brings the centre back into the first copy, yet galaxy 905 must stay within 0.01
    // of where it stood on screen. Either check alone would miss a jump or a view that never moved
    // back.
    EXPECT_LT(map().getCenterPosition().x, kWorldSize.width / 2);
    EXPECT_LT((shown("galaxy_905")->pointToScene({}) - before).length(), 0.01);
}

TEST_F(WorldMapTest, OtherRoutesStayInViewWhenAQueueUpdateMovesItToTheFirstCopy) {
    openWorld();
    pan({kWorldSize.width, 0});
    const GetStarLigatureListBackMessage list{{{.galaxyId = kHomeGalaxy,
                                                .curPosX = 5,
                                                .curPosY = 10,
                                                .curPosZ = 2,
                                                .posX = 5,
                                                .posY = 10,
                                                .posZ = 7}}};
    // Turns the route's end from the layer's coordinates into the scene's, so it follows the layer
    // when the map moves. It looks the line up afresh on each call, as a pushed list replaces the
    // lines.
    const auto endOnScreen = [&] {
        return shown("otherRoutes")
            ->pointToScene(lines("otherRoutes", kHomeGalaxy).at(0).route.destination());
    };
    server.push(GC_GET_STARLIGATURE_LIST, list);
    const Vec2 before = endOnScreen();

    server.push(GC_UPDATE_QUEUE, {.id = 9, .queueType = 1005});
    EXPECT_LT((endOnScreen() - before).length(), 0.01);
    // The same list again, now that the view is in the first copy: the rebuilt route has to land
    // on the same spot as the moved one.
    server.push(GC_GET_STARLIGATURE_LIST, list);
    EXPECT_LT((endOnScreen() - before).length(), 0.01);
}

TEST_F(WorldMapTest, TheOwnFleetFliesThroughTheGatesToItsTarget) {
    openWorld();
    march("DEPARTURE", kNextDoor, 60, 0.05);
    std::vector<std::string> phases;
    // 640 steps of 0.1 play 64, more than the 57 left of a flight of 60 that begins at 0.05 of its
    // way.
    for (int step = 0; step < 640; ++step) {
        // Only a change is noted, so a long phase appears once and a repeated one, like the last
        // "feixing", appears again.
        if (phases.empty() || phases.back() != phase()) phases.push_back(phase());
        wait(0.1);
    }
    EXPECT_THAT(phases, ElementsAre("feixing", "kaimen", "xunhuan", "jinru", "warp", "chuxian", "feixing"));
    EXPECT_EQ(shown("fleet/ship")->position(), lines("ownRoutes", 0).at(0).route.destination());
}

TEST_F(WorldMapTest, TheOwnFleetJoinsInWhereTheClockIs) {
    openWorld();
    march("RETURN", kNextDoor, 1000, 0.5);
    EXPECT_EQ(phase(), "warp");
    // Needed for the share 1 - 250 / length below, which leaves 250 units to fly on a route of any
    // greater length: 0.95 on one of 5000.
    const double length = lines("ownRoutes", 0).at(0).route.length();
    // A share of 1.5 puts the clock past the arrival, so neither the warp nor the way out of it is
    // played.
    march("DEPARTURE", kNextDoor, 1000, 1.5);
    EXPECT_EQ(phase(), "feixing");
    // Halfway again, but inside the home galaxy, where the route needs no warp.
    march("DEPARTURE", {kHome.galaxy, 20}, 1000, 0.5);
    EXPECT_EQ(phase(), "feixing");

    // Closer to its end than the warp's exit, it comes out at once.
    march("DEPARTURE", kNextDoor, 1000, 1 - 250 / length);
    frames(2);
    EXPECT_EQ(phase(), "chuxian");

    march("COLLECTION", kNextDoor);
    EXPECT_FALSE(shown("fleet"));
}

TEST_F(WorldMapTest, ARouteOverTheMiddleOfTheWorldShowsAtOnce) {
    // City and march both arrive before the world opens, so the map has to draw a flight already
    // under way.
    server.push(GC_GETCITYINFO, {.galaxyId = galaxyIdAt({50, 15}), .posZ = 7});
    march("DEPARTURE", {{51, 16}, 1});
    openWorld();
    EXPECT_TRUE(map().sceneBounds().contains(shown("fleet/ship")->sceneBounds().center()));
}

TEST_F(WorldMapTest, AGalaxyInWhichAFleetHasFinishedIsLoadedAgainWithItsStarsStillDrawn) {
    openWorld();
    march("DEPARTURE", {kHome.galaxy, 1});
    reveal({star(1, StarType::Planet), star(13, StarType::Monster), star(6, StarType::Mine)});
    // Drops the requests made so far, so the counts below belong to the fleet's change of state
    // alone.
    server.clearSent();
    march("COLLECTION", {kHome.galaxy, 1});
    EXPECT_TRUE(shown("star_1"));
    EXPECT_THAT(server.sent(CG_GETGALAXYSTARS), IsEmpty());

    // Asked again, the galaxy keeps what it drew until the answer, and the stars still there after it.
    march("RETURN", {kHome.galaxy, 1});
    EXPECT_THAT(server.sent(CG_GETGALAXYSTARS), SizeIs(1));
    EXPECT_TRUE(shown("star_1") && shown("star_6") && shown("star_13"));
    // Star 1 is replaced by star 2, while 13 and 6 are in both lists and must not vanish in
    // between.
    server.push(GC_GETGALAXYSTARS,
                {{star(2, StarType::Planet), star(13, StarType::Monster), star(6, StarType::Mine)}});
    wait(0.05);
    EXPECT_TRUE(shown("star_6") && shown("star_13"));
    // A star that has gone goes at once; one that has come waits for its turn.
    EXPECT_FALSE(shown("star_1"));
    EXPECT_FALSE(shown("star_2"));
    // Star 2 was still missing after 0.05 and must be there after 0.35 in all.
    wait(0.3);
    EXPECT_TRUE(shown("star_2") && shown("star_6") && shown("star_13"));
}

TEST_F(WorldMapTest, OtherRoutesReplaceTheirGalaxysAndSkipWhatCannotBeDrawn) {
    openWorld();
    const auto from = [](int x, int y, int z) {
        return WireStarLigature{.galaxyId = kHomeGalaxy,
                                .curPosX = x,
                                .curPosY = y,
                                .curPosZ = z,
                                .posX = 5,
                                .posY = 10,
                                .posZ = 7};
    };
    // Besides a plain route, these try a star number of 77, a start that is its own target, a
    // column of 150 and a row of INT_MAX, where adding one would overflow.
    const GetStarLigatureListBackMessage list{
        {from(5, 10, 2), from(5, 10, 77), from(5, 10, 7), from(150, 1, 1), from(1, INT_MAX, 1)}};
    server.push(GC_GET_STARLIGATURE_LIST, list);
    server.push(GC_GET_STARLIGATURE_LIST, list);
    // An empty list names no galaxy, so it must leave the home galaxy's routes alone. Two lines,
    // not four, also show that the repeated list replaced the first.
    server.push(GC_GET_STARLIGATURE_LIST, {});
    EXPECT_THAT(lines("otherRoutes", kHomeGalaxy),
                AllOf(SizeIs(2), Each(testing::Field(&RouteLayer::Line::intent, Intent::Hostile))));

    reveal({star(2, StarType::Earth, R"({"roleId":9})"), star(3, StarType::Earth, R"({"roleId":8})")});
    EXPECT_TRUE(shown("star_2/world_ui_biaozhi_2") && !shown("star_3/world_ui_biaozhi_2"));
}

}  // namespace
}  // namespace qf
