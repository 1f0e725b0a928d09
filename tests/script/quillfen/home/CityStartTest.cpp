/*
 * Checks where the city is placed at the start, as a table of layouts with the move that each
 * should produce. All rectangles are given as they lie with the city at its rule, and cityStart()
 * looks for the shortest move from there that clears the plates. The heart's place in the view and
 * the drag's reach limit the moves. Where no move clears everything, fewer covered plates come
 * first, then fewer cut by the view's sides, then the shorter way.
 */
#include <gtest/gtest.h>

#include "script/quillfen/home/model/CityStart.h"

namespace qf {
namespace {

constexpr Rect kView{0, 0, 640, 640};
constexpr Rect kHeart{250, 250, 140, 140};
// Wide enough that it does not decide the result in the cases that use it.
constexpr Rect kWideReach{-1000, -1000, 2000, 2000};

TEST(CityStart, MovesTheCityByTheLeastThatUncoversEveryPlateKeepsItOnScreenAndTheHeartInView) {
    const struct {
        const char* what;
        // Plates move with the city. One from x 100 to 150 under a button that begins at 140 is
        // free after 10 to the left; touching edges do not count as covered.
        std::vector<Rect> labels;
        // Buttons stay where they are. With one to the right from 140 and another up to x 110 and
        // y 115, the plate needs both -10 and +15.
        std::vector<Rect> buttons;
        // Must lie wholly in view after the move. At x 0 it rules out going left, so the plate
        // goes 30 down instead, from a top of 120 to the button's lower edge at 90.
        Rect heart;
        // The moves allowed, counted from the rule: a left edge of -5 forbids the 10 to the left.
        Rect reach;
        // The expected move, not the final position. A plate from 620 to 670 may leave the view of
        // 640 by 20 to the right, as that is shorter than 30 back inside.
        Vec2 start;
    } cases[] = {
        {"nothing covered stays at the rule",
         {{100, 100, 50, 20}},
         {{300, 500, 60, 60}},
         kHeart,
         kWideReach,
         {}},
        {"a plate touching a button is not under it",
         {{100, 100, 50, 20}},
         {{150, 90, 60, 60}},
         kHeart,
         kWideReach,
         {}},
        {"the shortest way out is sideways",
         {{100, 100, 50, 20}},
         {{140, 90, 60, 60}},
         kHeart,
         kWideReach,
         {-10, 0}},
        {"the shortest way out is downwards",
         {{100, 100, 50, 20}},
         {{60, 115, 200, 60}},
         kHeart,
         kWideReach,
         {0, -5}},
        {"a button on each side leaves only a slant",
         {{100, 100, 50, 20}},
         {{140, 90, 260, 310}, {-200, -200, 310, 315}},
         kHeart,
         kWideReach,
         {-10, 15}},
        {"two plates under one button move together",
         {{100, 100, 50, 20}, {100, 130, 50, 20}},
         {{140, 90, 60, 80}},
         kHeart,
         kWideReach,
         {-10, 0}},
        {"one move uncovers one plate and covers another",
         {{100, 100, 50, 20}, {200, 100, 10, 20}},
         {{140, 90, 60, 60}},
         kHeart,
         kWideReach,
         {0, -30}},
        {"the heart at the view's edge turns the move the other way",
         {{100, 100, 50, 20}},
         {{140, 90, 60, 60}},
         {0, 250, 140, 140},
         kWideReach,
         {0, -30}},
        {"a heart out of view at the rule is brought in", {}, {}, {-20, 250, 140, 140}, kWideReach, {20, 0}},
        {"the drag's reach turns the move the other way",
         {{100, 100, 50, 20}},
         {{140, 90, 60, 60}},
         kHeart,
         {-5, -1000, 1005, 2000},
         {0, -30}},
        {"with no clear place, the fewest plates covered",
         {{100, 100, 50, 20}, {400, 400, 50, 20}},
         {{0, 0, 640, 200}, {420, 380, 30, 60}},
         kHeart,
         {-50, -50, 100, 100},
         {-30, 0}},
        {"a plate across the view's side is brought in",
         {{-20, 100, 50, 20}},
         {},
         kHeart,
         kWideReach,
         {20, 0}},
        {"a plate may leave the view whole", {{620, 300, 50, 20}}, {}, kHeart, kWideReach, {20, 0}},
        {"a plate under a button weighs more than one across a side",
         {{-20, 100, 50, 20}},
         {{30, 90, 60, 40}},
         kHeart,
         {-25, -1, 75, 2},
         {0, 0}},
        {"of the places that cover as many, the nearest that cuts the fewest",
         {{-20, 100, 50, 20}},
         {{0, 90, 60, 40}},
         kHeart,
         {-10, -1, 80, 2},
         {20, 0}},
    };
    for (const auto& each : cases) {
        // Far from zero, so that an answer that left out the rule would fail even where no move is
        // expected.
        const Vec2 rule{-700, -300};
        const Vec2 start = cityStart({.rule = rule,
                                      .labels = each.labels,
                                      .buttons = each.buttons,
                                      .view = kView,
                                      .heart = each.heart,
                                      .reach = each.reach});
        // The rule is taken off again to get the move, with a small tolerance for floating-point
        // error.
        EXPECT_NEAR(start.x - rule.x, each.start.x, 1e-9) << each.what;
        EXPECT_NEAR(start.y - rule.y, each.start.y, 1e-9) << each.what;
    }
}

}  // namespace
}  // namespace qf
