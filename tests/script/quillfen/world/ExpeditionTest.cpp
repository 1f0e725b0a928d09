/*
 * Checks the figures shown before a fleet is sent out, and the strength shown for monsters. Travel
 * time, fuel and load come from one call that takes the fleet, its home and its target, with the
 * starter's star between them for a rally. Missing fleet data gives empty figures instead of
 * numbers.
 */
#include <gmock/gmock.h>

#include "script/quillfen/world/model/Expedition.h"
#include "script/quillfen/world/model/MonsterStrength.h"
#include "script/quillfen/world/model/Places.h"

namespace qf {
namespace {

using namespace testing;

TEST(Expedition, TimesAndFuelOfAMarch) {
    struct Case {
        StarPlace home;
        StarPlace target;
        double vipBonus;
        double seconds;
        double fuel;
    };
    const FleetLoad fleet{.speed = 100, .useTonnage = 500, .tonnage = 1000};
    // At this speed a step between galaxies takes 180 s and a slot 10 s. The first case is 2
    // steps, 360 s, plus 300 s of slots: 17 from slot 3 out to 20 and 13 back to 7. A bonus of
    // 2000 is 20%, and turns those 300 s into 250, hence 610. Fuel is rounded up: 56.1 becomes 57.
    for (const Case& each : {
             Case{{{10, 5}, 3}, {{12, 5}, 7}, 0, 660, 57},
             Case{{{95, 5}, 3}, {{5, 28}, 7}, 0, 3360, 286},  // the grid wraps both ways
             Case{{{10, 5}, 3}, {{10, 5}, 7}, 0, 40, 4},
             Case{{{10, 5}, 3}, {{10, 5}, 3}, 0, 0, 0},
             Case{{{10, 5}, 3}, {{10, 5}, 7}, 2000, 40 / 1.2, 3},  // the bonus shortens only the slots
             Case{{{10, 5}, 3}, {{12, 5}, 7}, 2000, 610, 52},
         }) {
        const TravelFigures figures = travelFigures(fleet, each.home, each.target, each.vipBonus);
        EXPECT_THAT(figures.seconds, Optional(DoubleNear(each.seconds, 1e-9)));
        EXPECT_EQ(figures.fuelNeed(), each.fuel);
        EXPECT_EQ(figures.loadPercent, 50);
    }
}

TEST(Expedition, ARallysMarchAddsTheLegFromTheStartersStarToTheTarget) {
    const FleetLoad fleet{.speed = 100, .useTonnage = 1000, .tonnage = 4000};
    // 390 s to the starter's star and 210 s on: the product is just above 102, and the fuel 103.
    const TravelFigures figures = travelFigures(fleet, {{10, 5}, 17}, {{12, 5}, 20}, {{13, 5}, 17}, 0);
    EXPECT_THAT(figures.seconds, Optional(DoubleEq(600)));
    // Rounding up turns a tiny floating-point excess over 102 into a whole unit, so reordering the
    // multiplication could change this result.
    EXPECT_EQ(figures.fuelNeed(), 103);
    EXPECT_EQ(figures.loadPercent, 25);
    // Within the starter's galaxy the second leg is the slots alone.
    EXPECT_THAT(travelFigures(fleet, {{10, 5}, 3}, {{12, 5}, 7}, {{12, 5}, 9}, 0).seconds,
                Optional(DoubleEq(680)));
    EXPECT_FALSE(travelFigures({.useTonnage = 1000}, {{10, 5}, 3}, {{12, 5}, 7}, {{12, 5}, 9}, 0).fuel);
}

// A missing tonnage and a tonnage of zero are treated alike, which also keeps the load from being
// divided by zero.
TEST(Expedition, AFleetWithoutItsFlagshipHasNoFiguresAndNeedsNoFuel) {
    for (const FleetLoad fleet : {FleetLoad{.useTonnage = 500}, FleetLoad{.useTonnage = 500, .tonnage = 0}}) {
        const TravelFigures figures = travelFigures(fleet, {{10, 5}, 3}, {{12, 5}, 7}, 0);
        EXPECT_FALSE(figures.seconds || figures.fuel || figures.loadPercent);
        EXPECT_EQ(figures.fuelNeed(), 0);
    }
}

TEST(Expedition, NamesTheDifficultyInTheRequest) {
    EXPECT_EQ(sendParam(3), R"({"monsterType":3})");
    EXPECT_EQ(sendParam(3).size(), 17);
}

TEST(Expedition, PrintsPlacesInOneForm) {
    EXPECT_EQ(placeText(StarPlace{{12, 5}, 3}), "x:12 y:5 z:3");
}

// The counts after each equals sign are added up, 6 and 5 here, and malformed text counts as 0.
// Dividing first shows in the rounding: 11 / 20 * 100 lands just above 55 and is rounded up to 56,
// while 90 times 7 / 10 lands just below 63 and is cut to 62. Multiplying first would give 55 and
// 63.
TEST(MonsterStrength, ABossesShareOfItsShipsDividesFirstAndNeverByZero) {
    EXPECT_EQ(remainingShips("40001=6|40003=5|"), 11);
    for (const char* broken : {"", "a=b|=|", "|||", "7"}) {
        EXPECT_EQ(remainingShips(broken), 0) << broken;
    }
    EXPECT_EQ(bossPercent(11, 20), 56);
    EXPECT_EQ(bossPower(90, 7, 10), 62);
    EXPECT_EQ(bossPercent(0, 20), 0);
    EXPECT_EQ(bossPercent(5, 0), 0);
    EXPECT_EQ(bossPower(90, 5, 0), 0);
}

}  // namespace
}  // namespace qf
