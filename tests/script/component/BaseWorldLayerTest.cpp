/*
 * Plays fingers, the wheel and direct zoom calls against a scrolling map and checks where its
 * inner surface ends up. The surface's position moves against the view: at -1200 the view's left
 * edge shows map x = 1200. The scroll listener records event names and the last zoom change, so a
 * test can tell a click, a pan and a glide apart. Time passes only through wait() or a timed drag.
 */
#include "platform/core/Published.h"
#include "platform/widget/CheckBox.h"
#include "script/component/BaseWorldLayer.h"
#include "script/framework/Framework.h"
#include "tests/support/Finger.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using Name = PanEvent::Name;
using testing::ElementsAre;

/// A view 600 square onto the middle of a map 3000 square, with a check box at the view's centre.
struct Map : testing::Test, test::TestEngine {
    static constexpr Vec2 kStart{-1200, -1200};

    Map() {
        surface.setSize({3000, 3000});
        surface.setPosition(kStart);
        slot.setSize({100, 100});
        slot.setPosition({1500, 1500});
        map.onScroll({&map, [this](const PanEvent& event) {
                          events.push_back(event.name);
                          change = event.change;
                      }});
        // The predicate reads the flag through this fixture, so a test can start the hold after
        // the map exists.
        framework->holdMapsWhile({&holder, [this] { return held; }});
    }

    Published<Framework> framework{l_framework};
    Owner holder;
    bool held = false;  ///< As while a tutorial step runs.
    // The framework is published above, before the layer is built.
    BaseWorldLayer& map = scene().add<BaseWorldLayer>(Rect{0, 0, 600, 600});
    Node& surface = map.innerContainer();
    CheckBox& slot = surface.add<CheckBox>();
    std::vector<Name> events;
    double change = 0;
};

TEST_F(Map, ASlotTakesAShakyTapButADragFromItPansAndGlides) {
    test::Finger shaky{{300, 300}};
    // Four pixels each way is still a tap: the slot toggles and the map does not move.
    shaky.moveBy({4, -4});
    shaky.lift();
    EXPECT_TRUE(slot.checked());
    EXPECT_EQ(surface.position(), kStart);

    test::Finger finger{{300, 300}};
    finger.moveBy({30, 0});
    finger.moveBy({10, 0});
    finger.lift();
    wait(1);
    EXPECT_TRUE(slot.checked());
    // The drag accounts for 30 + 10 = 40, with nothing lost to the tap tolerance; the other 60 is
    // the glide after the lift.
    EXPECT_NEAR(surface.position().x, kStart.x + 40 + 60, 1e-9);
    EXPECT_THAT(events,
                ElementsAre(Name::Began, Name::Clicked, Name::Began, Name::Moved, Name::Moved, Name::Ended));
}

TEST_F(Map, ADragStopsAtTheEdgeAndAGlidePastItIsPulledBack) {
    surface.setPosition({-20, -1200});
    test::Finger finger{{100, 100}};
    finger.moveBy({50, 0});
    // The map had 20 left before its edge, so a drag of 50 stops at 0 instead of reaching 30.
    EXPECT_EQ(surface.position().x, 0);
    finger.lift();
    wait(0.3);
    // Unlike the drag, the glide may pass the edge; it is then brought back to 0 before ScrollEnd
    // is sent.
    EXPECT_NEAR(surface.position().x, 300, 1e-6);
    wait(0.4);
    EXPECT_NEAR(surface.position().x, 0, 1e-6);
    EXPECT_EQ(events.back(), Name::ScrollEnd);
}

TEST_F(Map, APinchZoomsAboutItsMiddleAndLeavesTheLastFingerIdle) {
    test::Finger first{{300, 300}};
    test::Finger second{{500, 300}, 1};
    // The map point under the fingers' middle after the move, (300 + 400) / 2 = 350, taken before
    // zooming. The gap shrinks from 200 to 100, hence the scale of 0.5.
    const Vec2 focus = surface.pointFromScene({350, 300});
    second.moveBy({-100, 0});
    EXPECT_EQ(map.mscale(), 0.5);
    EXPECT_EQ(surface.pointToScene(focus), (Vec2{350, 300}));

    const Vec2 rest = surface.position();
    second.lift();
    // The finger left over from a pinch neither pans, glides nor clicks the slot it started on;
    // panning needs a new touch.
    first.moveBy({20, 0});
    first.lift();
    wait(1);
    EXPECT_EQ(surface.position(), rest);
    EXPECT_FALSE(slot.checked());

    test::Finger{{300, 300}}.moveBy({20, 0});
    EXPECT_EQ(surface.position(), (rest + Vec2{20, 0}));
}

TEST_F(Map, TheWheelZoomsWithinLimitsAndSmallContentGoesToTheTopLeft) {
    l_director->input().wheel({300, 300}, 9);
    EXPECT_EQ(map.mscale(), 2);
    EXPECT_EQ(slot.sceneBounds().center(), (Vec2{300, 300}));

    map.minscale = 0.125;
    // The argument is a change of scale: 2 - 5 is raised to the minimum of 0.125, and the event
    // reports the change really made, 0.125 - 2 = -1.875.
    map.setContainerScale({}, -5);
    EXPECT_EQ(change, -1.875);
    // The content is now 3000 * 0.125 = 375 square. With y pointing up, touching the top of a 600
    // view puts its lower edge at 600 - 375 = 225.
    EXPECT_EQ(surface.sceneBounds(), (Rect{0, 225, 375, 375}));
}

TEST_F(Map, ATutorialStepHoldsTheMapButNotItsSlots) {
    held = true;
    drag({100, 100}, {200, 200});
    l_director->input().wheel({300, 300}, 1);
    map.setContainerScale({}, 1);
    tap(slot);
    EXPECT_EQ(surface.position(), kStart);
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_TRUE(slot.checked());
}

TEST_F(Map, ASubclassSetsItsOwnExtentAndTurnsTheGlideOff) {
    struct City : BaseWorldLayer {
        using BaseWorldLayer::BaseWorldLayer;
        // The extent is given in scene coordinates, so it must follow the content as that moves.
        Rect getScrollNodeRect() const override { return content().toScene().apply(Rect{0, 0, 700, 600}); }
        bool twiningScroll() const override { return false; }
    };
    auto& city = scene().add<City>(Rect{0, 0, 600, 600});
    drag({500, 300}, {100, 200}, 0.1);
    wait(0.1);
    // The drag asks for (-400, -100), but an extent of 700 by 600 in a 600 view leaves 100
    // sideways and nothing vertically.
    EXPECT_EQ(city.innerContainer().position(), (Vec2{-100, 0}));
}

}  // namespace
}  // namespace qf
