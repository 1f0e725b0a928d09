/*
 * Drives the scheduler with a clock that moves by hand, one update after each step, and checks
 * when timers call and when they fall silent.
 */
#include <gmock/gmock.h>

#include "platform/core/Scheduler.h"

namespace qf {
namespace {

struct SchedulerTest : testing::Test {
    void frames(int count, double length = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            clock.advance(length);
            scheduler.update();
        }
    }

    VirtualClock clock;
    Scheduler scheduler{clock};
    Owner owner;
};

TEST_F(SchedulerTest, ARepeatingTimerReportsTheRealTimeAndCanCancelItself) {
    std::vector<double> beats;
    Timer timer;
    // The timer is declared first so that its own callback can reach and cancel it.
    timer = scheduler.every(0.1, {&owner, [&](double elapsed) {
                                      beats.push_back(std::round(elapsed * 100));
                                      if (beats.size() == 3) timer.cancel();
                                  }});
    frames(6);
    // A single frame of two seconds gives one beat that reports 200 hundredths, not twenty beats
    // in a row.
    frames(1, 2.0);
    frames(60);
    EXPECT_THAT(beats, testing::ElementsAre(10, 200, testing::Le(10)));
    EXPECT_FALSE(timer.active());
}

TEST_F(SchedulerTest, ACallStartedInAFrameWaitsForTheNextAndEndsWithItsOwner) {
    std::string calls;
    scheduler.after(0, {&owner, [&] {
                            calls += 'a';
                            scheduler.after(0, {&owner, [&] { calls += 'b'; }});
                            scheduler.after(1, {&owner, [&] { calls += 'c'; }});
                        }});
    frames(1);
    EXPECT_EQ(calls, "a");
    frames(1);
    // 'c' still waits for its second to pass; 120 frames would reach it if the owner had not
    // dropped it.
    owner.dropPendingWork();
    frames(120);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace qf
