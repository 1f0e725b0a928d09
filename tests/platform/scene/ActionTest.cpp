/*
 * Runs actions on nodes frame by frame and checks when they end, in which order, and on what
 * values. Callbacks append letters to one string, so its contents show both that a step ran and
 * when it ran relative to others. Timing is the main concern: time left over from one step must
 * pass to the next, or long chains drift by up to a frame a link.
 */
#include <functional>
#include <numeric>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/Action.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

struct ActionTest : testing::Test, test::TestEngine {
    // Adds its letter at the moment the action runs, not when it is made.
    Action note(char letter) {
        return act::call([this, letter] { calls += letter; });
    }

    Node& node = scene().add();
    std::string calls;
};

TEST_F(ActionTest, ASequenceCarriesItsTimeOverAndEndsOnExactValues) {
    node.setRotation(350);
    // The steps last 0.21 (the longer of the parallel pair), 0.13 and 0.16 seconds, 0.5 in all or
    // 30 frames. If each were rounded up to whole frames, they would take 13, 8 and 10, which is
    // 31.
    node.run(act::sequence(act::parallel(act::moveTo(0.1, {10, 20}, Ease::BackOut), act::fadeOut(0.21)),
                           act::bezierBy(0.13, {5, 50}, {20, 50}, {30, 0}), act::rotateTo(0.16, 10),
                           note('a')));
    frames(29);
    EXPECT_EQ(calls, "");
    frames(1);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(node.position(), (Vec2{40, 20}));
    EXPECT_EQ(node.opacity(), 0);
    // From 350 to 10 the short way is 20 degrees forward, and the angle is left at 370 instead of
    // being wrapped.
    EXPECT_EQ(node.rotation(), 370);
}

TEST_F(ActionTest, ADelayOfZeroWaitsOneFrameAndShorterOnesThanAFrameAddUp) {
    node.run(act::sequence(act::delay(0), note('a'), act::delay(0), note('b')));
    // A delay is a quarter of a frame, so four of the six repeats fall in the first frame and two
    // in the second.
    node.run(act::repeat(6, act::sequence(act::delay(1.0 / 240), note('.'))));
    frames();
    EXPECT_EQ(calls, "a....");
    frames();
    EXPECT_EQ(calls, "a....b..");
}

TEST_F(ActionTest, ASteppedActionMovesOnlyOnTheBeatsOfItsRateAndEndsOnTheFirstAfterItsTime) {
    constexpr double kRate = 20;
    constexpr double kSeconds = 0.5;
    Node& plain = scene().add();
    plain.run(act::moveTo(kSeconds, {50, 0}));
    node.run(act::sequence(act::stepped(kRate, act::moveTo(kSeconds, {50, 0})), note('a')));
    int frameCount = 0;
    int moves = 0;
    // The limit of 60 frames ends the loop if the action never finishes.
    while (calls.empty() && frameCount < 60) {
        const Vec2 before = node.position();
        frames();
        ++frameCount;
        if (node.position() == before) continue;
        ++moves;
        // On a beat the stepped move stands where the plain one does in that frame, so it lags
        // only between beats.
        EXPECT_NEAR(node.position().x, plain.position().x, 1e-9)
            << "where the plain move is, frame " << frameCount;
    }
    // 20 beats a second for half a second make 10 moves, or 11 with the one that ends it.
    EXPECT_THAT(moves, testing::AllOf(testing::Ge(kSeconds * kRate), testing::Le(kSeconds * kRate + 1)));
    EXPECT_LE(frameCount, (kSeconds + 1 / kRate) * 60 + 1);
    EXPECT_EQ(node.position(), (Vec2{50, 0}));
    EXPECT_EQ(calls, "a");
}

/// Each link's call starts the next delay, on this node or another, as a light that runs from box to box
/// does: the last call comes within a frame of the delays' sum, for any frame shorter than every link.
TEST_F(ActionTest, AChainOfDelaysThatStartEachOtherLastsTheirSum) {
    std::vector<double> delays;
    for (int step = 0; step < 12; ++step)
        delays.push_back(0.3 - 0.02 * step);
    // The shortest delay, 0.06, is still longer than the longest frame tried, 0.05, so no two
    // links end in the same frame.
    delays.insert(delays.end(), 40, 0.06);
    for (int step = 0; step < 12; ++step)
        delays.push_back(0.08 + 0.02 * step);
    const double sum = std::accumulate(delays.begin(), delays.end(), 0.0);
    Node& other = scene().add();
    for (const double frame : {1.0 / 60, 1.0 / 45, 1.0 / 30, 0.05}) {
        SCOPED_TRACE(frame);
        std::size_t done = 0;
        // Calls itself through the reference it captures, so it must stay alive until the last
        // delay has fired; the loop below sees to that.
        std::function<void()> link = [&] {
            if (done == delays.size()) return;
            (done % 2 == 0 ? node : other).after(delays[done], [&] {
                ++done;
                link();
            });
        };
        const double begun = clock.seconds();
        link();
        while (done < delays.size()) {
            clock.advance(frame);
            engine.step();
        }
        // The slack allows for rounding. With 64 links, losing even part of a frame at each would
        // soon exceed the one frame allowed.
        EXPECT_GE(clock.seconds() - begun, sum - kTimeSlack);
        EXPECT_LT(clock.seconds() - begun, sum + frame);
    }
}

TEST_F(ActionTest, ActionsThatEndInOneFrameEndInStartingOrder) {
    Node& other = scene().add();
    // Both delays end within the first frame of about 0.0167 seconds. The shorter one does not go
    // first: the order of run() decides, across nodes too.
    other.run(act::sequence(act::delay(0.016), note('a')));
    node.run(act::sequence(act::delay(0.001), note('b')));
    other.run(note('c'));
    frames();
    EXPECT_EQ(calls, "abc");
}

TEST_F(ActionTest, ACallbackMayStopActionsOrDestroyItsNode) {
    constexpr int kTag = 7;
    // The sequence stops itself from inside its own step, so neither the note after it nor another
    // round may follow. The untagged note below is not affected.
    node.run(act::forever(act::sequence(note('a'), act::call([&] { node.stopActions(kTag); }), note('x'))),
             kTag);
    node.run(note('b'));
    Node& doomed = scene().add();
    // Dropping the pointer that detach() returns destroys the node while its own action is
    // running. Nothing may touch doomed after that, and its remaining actions must not run.
    doomed.run(act::sequence(act::call([&] { std::ignore = doomed.detach(); }), act::hide(), note('x')));
    doomed.run(note('x'));
    frames(3);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(node.hasAction(kTag));
}

TEST_F(ActionTest, PausingHoldsOneNodeAlone) {
    node.run(note('x'));
    // The child of the paused node goes on running its actions.
    node.add().run(note('a'));
    node.setPaused(true);
    frames(2);
    EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace qf
