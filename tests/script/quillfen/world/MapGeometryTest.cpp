/*
 * Pins down the arithmetic that lays galaxies, routes and fleets out on a map that repeats after
 * 100 columns and 30 rows. The expected numbers give the layout: columns stand 1200 apart, rows
 * 1600, and odd columns half a row higher, so {1, 1} lies at height 2400 and {2, 2} at 3200.
 * Routes are built from such cells plus an offset, and heading, ship position and chevrons are
 * then read off the route.
 */
#include <gmock/gmock.h>

#include "script/quillfen/world/model/MapGeometry.h"
#include "script/quillfen/world/model/Marches.h"

namespace qf {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // The distance is compared and not each coordinate, so rounding in sines and square roots does
    // not fail a case.
    return (arg - Vec2(x, y)).length() < 1e-6;
}

/// 1000 long, to the right, and flown from 0 s to 100 s.
Route straightRoute(bool returning = false, RouteTimes times = {0, 100'000}) {
    return {{{2, 2}, {}}, {{2, 2}, {1000, 0}}, times, returning, {}};
}

TEST(MapGeometry, CellsAndPointsConvertAcrossTheWrap) {
    EXPECT_THAT(getGalaxyPosition({1, 1}), IsNear(1200, 2400));
    EXPECT_THAT(getGalaxyPosition({-3, 0}), IsNear(-3600, 800));
    // Columns come back as 1 to 100 and rows as 1 to 30, so the origin reads as {100, 30} and not
    // as {0, 0}.
    EXPECT_EQ(transPositionToGalaxyPosition({0, 0}), (GalaxyXY{100, 30}));
    EXPECT_EQ(transPositionToGalaxyPosition({-1200, 0}), (GalaxyXY{99, 30}));
    // 241'200 is 201 columns, which wraps twice to column 1. That column is odd, so -1 lies just
    // nearer to the centre at -800 than to the one at 800, and the row is 29.
    EXPECT_EQ(transPositionToGalaxyPosition({241'200, -1}), (GalaxyXY{1, 29}));
    // Half a map away both copies are equally near, and the tie goes to the positive side.
    EXPECT_THAT(nearestCopy({-60'000, 24'000}, {}), IsNear(60'000, 24'000));

    using Cell = GalaxyXY;
    // The cell itself comes first. An even column stands lower than its neighbours, so its side
    // cells are in rows 10 and 9; for odd column 5 they are in rows 10 and 11.
    EXPECT_THAT(cellsAround({6, 10}), ElementsAre(Cell{6, 10}, Cell{5, 10}, Cell{7, 10}, Cell{6, 9},
                                                  Cell{6, 11}, Cell{5, 9}, Cell{7, 9}));
    EXPECT_EQ(cellsAround({5, 10}).back(), (Cell{6, 11}));
}

TEST(MapGeometry, RoutesMeetTheStarsOnTheTallestScreens) {
    for (const double height : {960, 1136, 1400}) {
        EXPECT_LT((mapBias({640, height}) - templateCenter({640, height})).length(), 8) << height;
    }
}

TEST(MapGeometry, TheArrowStandsOnTheHomeOrSlidesAlongTheBorder) {
    struct Case {
        Vec2 fromHome;
        Vec2 position;
        double rotation;
    };
    // The home lies at the screen's centre minus fromHome: {300, 400} - {100, -50} is {200, 450},
    // still on the screen, so the arrow is not turned. Off the screen it slides in proportion to
    // the angle: at 30 degrees it stands 30/45 of the 300 towards the corner, at x 500.
    for (const auto& [fromHome, position, rotation] :
         {Case{{100, -50}, {200, 450}, 0}, Case{{900, 0}, {0, 400}, 90}, Case{{0, -900}, {300, 800}, 180},
          Case{{900, 900}, {0, 0}, 45}, Case{{-1000, 1000 * std::sqrt(3)}, {500, 0}, -30}}) {
        const ArrowPose pose = homeArrowPose(fromHome, {600, 800});
        EXPECT_THAT(pose.position, IsNear(position.x, position.y));
        EXPECT_NEAR(pose.rotation, rotation, 1e-6);
    }
}

TEST(Route, TakesTheShortWayInTheCopyNearestTheView) {
    const Route left{{{2, 4}, {}}, {{100, 4}, {}}, {}, false, {}};
    EXPECT_NEAR(left.heading(), -90, 1e-6);
    // Column 100 is two columns to the left of column 2, at x 0. The destination stops 50 short of
    // it.
    EXPECT_THAT(left.destination(), IsNear(50, 6400));

    const Route up{{{2, 30}, {}}, {{2, 1}, {}}, {}, false, {120'000, 48'000}};
    EXPECT_DOUBLE_EQ(up.heading(), 0);
    EXPECT_THAT(up.destination(), IsNear(122'400, 49'550));
}

TEST(Route, TheShipFollowsTheClockAndStaysOnTheLine) {
    // The ship covers 950 of the 1000, so a tenth of the time moves it 95. Returning, it starts
    // from 3350 and comes down to 3255.
    EXPECT_THAT(straightRoute().shipAt(10'000), IsNear(2495, 3200));
    EXPECT_THAT(straightRoute(true).shipAt(10'000), IsNear(3255, 3200));
    EXPECT_NEAR(straightRoute(true).heading(), -90, 1e-6);

    EXPECT_THAT(straightRoute().shipAt(-5000), IsNear(2400, 3200));
    EXPECT_THAT(straightRoute().shipAt(200'000), IsNear(3350, 3200));
    EXPECT_EQ(straightRoute().secondsLeft(200'000), 0);
    // A flight that takes no time must not divide by its duration; the ship is already at the end.
    EXPECT_THAT(straightRoute(false, {7, 7}).shipAt(0), IsNear(3350, 3200));

    const Route point{{{2, 2}, {}}, {{2, 2}, {}}, {0, 1000}, false, {}};
    EXPECT_THAT(point.shipAt(500), IsNear(2400, 3200));
    EXPECT_EQ(point.secondsToFly(200), 0);
}

TEST(Route, FindsExactlyTheChevronsInAnArea) {
    const Route slanted{{{2, 2}, {}}, {{40, 14}, {3, 5}}, {}, false, {}};
    for (const Route& route : {slanted, straightRoute()}) {
        for (const Rect area : {Rect{2000, 3000, 900, 900}, Rect{3000, 0, 60'000, 30'000},
                                Rect{20'000, 10'000, 800, 900}, Rect{0, 0, 9000, 100}}) {
            const auto [first, end] = route.chevronsIn(area);
            const int count = static_cast<int>(route.length() / Route::kChevronPitch);
            EXPECT_LE(end, count);
            for (int index = 0; index < count; ++index) {
                // Checking every index against the area shows that the half-open range neither
                // misses a chevron nor takes one too many, also where the area holds none.
                ASSERT_EQ(area.contains(route.chevronAt(index)), index >= first && index < end) << index;
            }
        }
    }
}

TEST(Marches, AFleetIsColouredByWhomItThreatens) {
    constexpr StarPlace kHome{{5, 10}, 7};
    const auto intent = [&](int targetSlot, Long mover, Long target, Long own) {
        return intentOf(
            {.posX = 5, .posY = 10, .posZ = targetSlot, .currLeagueId = mover, .targetLeagueId = target},
            kHome, own);
    };
    EXPECT_EQ(intent(7, 0, 0, 0), Intent::Hostile);
    EXPECT_EQ(intent(7, 8, 8, 8), Intent::Friendly);
    EXPECT_EQ(intent(3, 9, 8, 8), Intent::Hostile);
    EXPECT_EQ(intent(3, 8, 9, 8), Intent::Neutral);
    // League 0 stands for no league, so two zeros do not make a fleet an ally's or a threat.
    EXPECT_EQ(intent(3, 0, 0, 0), Intent::Neutral);
}

}  // namespace
}  // namespace qf
