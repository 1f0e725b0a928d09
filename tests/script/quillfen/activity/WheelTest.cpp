/*
 * Checks the prize wheel's model without any screen: how a counter maps to one of eight boxes, how
 * the light paces itself to a stop, which wheel is open at a given time, and which prize a place
 * earns. The spin tests share one pattern: startSpin prepares a Spin, each advance lights one box
 * and gives the delay after it, and stopIndex is filled in midway, as a late answer would be. The
 * remaining tests call plain functions on tables of cases.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "script/quillfen/activity/model/Wheel.h"

namespace qf::wheel {
namespace {

/// Runs a spin whose prize becomes known after `knownAfter` steps, to its stop: the boxes lit and the time
/// from the first step to the stop.
struct SpinRun {
    int lit = 0;
    double seconds = 0;
    int stoppedOn = 0;
};

// The prize is set just before the step numbered `knownAfter`, counting from 0, so with 3 the
// first three boxes light without it. The delay of the stopping step is left out of `seconds`. The
// guard of 1000 steps turns an endless spin into a failed test, not a hang.
SpinRun runSpin(Spin& spin, int prize, int knownAfter) {
    startSpin(spin);
    SpinRun run;
    for (int guard = 0; guard < 1000; ++guard) {
        if (run.lit == knownAfter) spin.stopIndex = prize;
        const Step step = advance(spin);
        ++run.lit;
        if (step.stops) {
            run.stoppedOn = step.box;
            return run;
        }
        run.seconds += step.delay;
    }
    ADD_FAILURE() << "the light never stopped";
    return run;
}

TEST(Wheel, BoxesCountRoundFromOneToEight) {
    // The mapping goes on below 1: 0 is the box before 1, so 8, and -1 is the one before that, so
    // 7.
    const struct {
        int counter, box;
    } cases[] = {{1, 1}, {7, 7}, {8, 8}, {9, 1}, {16, 8}, {0, 8}, {-1, 7}, {-8, 8}};
    for (const auto& each : cases)
        EXPECT_EQ(boxAt(each.counter), each.box) << each.counter;
    for (const int index : {0, 9, -1})
        EXPECT_FALSE(isBox(index)) << index;
    for (int index = 1; index <= 8; ++index)
        EXPECT_TRUE(isBox(index));
}

TEST(Wheel, EverySpinFromAFreshCounterSettlesOnItsPrizeWithinItsTimes) {
    for (int startBox = 1; startBox <= 8; ++startBox) {
        for (int prize = 1; prize <= 8; ++prize) {
            Spin spin{.startIndex = startBox};
            const SpinRun run = runSpin(spin, prize, 3);
            EXPECT_EQ(run.stoppedOn, prize);
            EXPECT_GE(run.lit, 56);
            EXPECT_LE(run.lit, 70);
            // The delays are added up as doubles, so both bounds allow for a tiny rounding error.
            EXPECT_GE(run.seconds, 6.18 - 1e-9);
            EXPECT_LE(run.seconds, 8.7 + 1e-9);
            // The counter stands on the prize, so the next spin lights it first.
            EXPECT_EQ(boxAt(spin.startIndex), prize);
            // startSpin is not called again here, so the stop itself must have put the delay back.
            // Despite its name, kMaxSpeed is the longest delay and so the slowest pace.
            EXPECT_DOUBLE_EQ(advance(spin).delay, kMaxSpeed) << "a new spin starts slow";
        }
    }
}

TEST(Wheel, TheLightSpeedsUpRunsFastUntilThePrizeIsKnownThenSlowsOverTwelveSteps) {
    Spin spin{.startIndex = 1};
    startSpin(spin);
    std::vector<double> delays;
    for (int i = 0; i < 100; ++i)
        delays.push_back(advance(spin).delay);
    // The delay falls by 0.02 a step: 0.3, 0.28 and so on, reaching 0.3 - 12 * 0.02 = 0.06 at
    // index 12.
    EXPECT_DOUBLE_EQ(delays[0], 0.3);
    EXPECT_DOUBLE_EQ(delays[1], 0.28);
    EXPECT_NEAR(delays[12], 0.06, 1e-9);
    // Without a prize the light runs on at its fastest, however long the answer takes.
    EXPECT_NEAR(delays[99], 0.06, 1e-9);

    // The counter keeps growing, so boxAt folds the place twenty steps ahead back into 1 to 8.
    spin.stopIndex = boxAt(spin.startIndex + 20);
    int slowing = 0;
    Step step;
    do {
        step = advance(spin);
        ++slowing;
    } while (step.delay < kMaxSpeed - 1e-9);
    EXPECT_EQ(slowing, 13) << "twelve steps of slowing, then the slowest";
}

TEST(Wheel, ASpinAfterARefusalPastFiftyRunsSlowAndStopsWhenTheLightReachesThePrize) {
    // The counter is past fifty and the fast delay of 0.06 is left over from before; still the
    // first delay must be the slowest.
    Spin spin{.startIndex = 60, .speed = 0.06};
    startSpin(spin);
    spin.stopIndex = 4;
    double longest = 0;
    int lit = 0;
    for (Step step = advance(spin);; step = advance(spin)) {
        ++lit;
        longest = std::max(longest, step.delay);
        EXPECT_DOUBLE_EQ(step.delay, kMaxSpeed);
        if (step.stops) {
            EXPECT_EQ(step.box, 4);
            break;
        }
    }
    // Eight steps pass each box once, so the light may not go round a second time.
    EXPECT_LE(lit, 8);
}

TEST(Wheel, WindowsReadAsFourWholeNumbersInLocalTime) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    // A negative tm_isdst lets mktime work out daylight saving for that date; tm_mon counts from
    // 0, so 2 is March.
    local.tm_isdst = -1;
    EXPECT_EQ(windowTime("2026-3-5-14"), std::mktime(&local));
    for (const char* bad :
         {"", "2026-3-5", "2026-3-5-x", "2026-3--14", "2026.3.5.14", "2026-3-5-14-0", "a-b-c-d"})
        EXPECT_FALSE(windowTime(bad)) << bad;
}

TEST(Wheel, TheLastWheelWhoseWindowHoldsNowStrictlyRunsElseTheFirst) {
    const std::time_t now = *windowTime("2026-6-1-12");
    // At noon on June 1, wheel 1 is over, while 2 and 3 are open and 3 comes later in the list.
    // Wheel 4 starts and wheel 5 ends exactly now, which does not count as open. Wheel 6 has a
    // start of three numbers, which cannot be read, so its distant end does not help it.
    const std::vector<Window> wheels{{"1", "2026-1-1-0", "2026-2-1-0"},  {"2", "2026-5-1-0", "2026-7-1-0"},
                                     {"3", "2026-6-1-0", "2026-6-2-0"},  {"4", "2026-6-1-12", "2026-7-1-0"},
                                     {"5", "2026-5-1-0", "2026-6-1-12"}, {"6", "2026-5-1", "2027-1-1-0"}};
    EXPECT_EQ(currentWheel(wheels, now), "3");
    EXPECT_EQ(currentWheel({wheels[0], wheels[3], wheels[4], wheels[5]}, now), "1") << "none holds now";
    EXPECT_EQ(currentWheel({}, now), std::nullopt);
}

TEST(Wheel, APlaceWinsTheFirstBracketByLastPlaceThatReachesIt) {
    // The brackets are out of order on purpose: place 2 is past the bracket ending at 1 and gets
    // 302 from the one ending at 3, although the one ending at 10 is listed first.
    const std::vector<Bracket> brackets{{10, 303}, {1, 301}, {3, 302}};
    const struct {
        int place;
        std::optional<int> prize;
    } cases[] = {
        {1, 301}, {2, 302}, {3, 302}, {4, 303}, {10, 303}, {11, std::nullopt}, {1'000'000'000, std::nullopt},
        {0, 301}, {-1, 301}};
    for (const auto& each : cases)
        EXPECT_EQ(prizeOf(brackets, each.place), each.prize) << each.place;
    EXPECT_EQ(prizeOf({}, 1), std::nullopt);
}

}  // namespace
}  // namespace qf::wheel
