/*
 * Checks how an armature plays its movements, reports their ends, draws its bones and asks for new
 * frames, using a small rig kept as JSON text. The fixture registers that text as a file, places
 * armatures in a test scene and gathers the names they report as completed. Tests advance time
 * with wait and frames, at 60 frames a second, so a pose or a report can be expected at an exact
 * moment. The search for stretches without movement is tested by itself, with no scene.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "platform/armature/ParticleEmitter.h"
#include "platform/core/MissingContent.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A quad is two triangles of three vertices each.
constexpr std::size_t kQuad = 6;

/// A hand on an arm. "slide" moves the arm 100 to the right in a second; "turn" loops it round in a second.
constexpr std::string_view kRig = R"({"size": [200, 100], "bones": [
  {"name": "arm", "parent": -1, "image": "", "at": [0, 0], "anchor": [0.5, 0.5], "scale": [1, 1],
   "rotation": 0, "opacity": 1, "tint": 16777215, "glow": false},
  {"name": "hand", "parent": 0, "image": "image/effect/shared/glow.png", "at": [0, 40], "anchor": [0.5, 0.5],
   "scale": [1, 1], "rotation": 0, "opacity": 1, "tint": 16777215, "glow": true}],
 "movements": [
  {"name": "slide", "length": 1, "loop": false, "blend": 0, "curves": [
    {"bone": 0, "channel": "x", "keys": [[0.5, 50], [1, 100]], "ease": "linear", "shift": 0},
    {"bone": 0, "channel": "x", "keys": [[0, 0], [0.5, 50]], "ease": "linear", "shift": 0}]},
  {"name": "turn", "length": 1, "loop": true, "blend": 0, "curves": [
    {"bone": 0, "channel": "rotation", "keys": [[0, 0], [1, 360]], "ease": "linear", "shift": 0}]},
  {"name": "beat", "length": 1, "loop": true, "blend": 0, "rate": 10, "curves": [
    {"bone": 0, "channel": "rotation", "keys": [[0, 0], [1, 360]], "ease": "linear", "shift": 0}]},
  {"name": "rest", "length": 1, "loop": false, "blend": 0, "curves": [
    {"bone": 0, "channel": "x", "keys": [[0, 0], [0.25, 50], [0.75, 50], [1, 100]], "ease": "linear",
     "shift": 0}]}]})";

// Multiplying by 1.0 makes integer arguments double, since braces would reject the narrowing. The
// tolerance absorbs the rounding of summed frame times.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{1.0 * x, 1.0 * y}).length() < 1e-3;
}

// It is itself the Owner named in each listener, so the listeners may capture the fixture's
// members.
class ArmatureTest : public testing::Test, public test::TestEngine, public Owner {
protected:
    ArmatureTest() { addFile("rig.ExportJson", kRig); }

    Armature& place(std::string_view stem = "rig") {
        auto& armature = scene().add<Armature>(stem);
        armature.setPosition({300, 300});
        armature.onCompleted({this, [this](std::string_view name) { heard.emplace_back(name); }});
        return armature;
    }

    // Measured from the middle of the rig's own area, so the armature's position in the scene does
    // not matter. At rest this gives (0, 40), the hand's offset from an arm that stands in the
    // middle.
    static Vec2 hand(const Armature& armature) {
        return armature.boneBounds("hand").center() - armature.size().center();
    }

    // Rendering also settles the director's wish for a frame, so a needsRender asked after this
    // tells of movement still to come and not of changes already drawn.
    std::size_t drawnQuads() {
        l_director->render(list);
        return list.vertices().size() / kQuad;
    }

    std::vector<std::string> heard;
    DrawList list;
};

TEST_F(ArmatureTest, PlaysOnceAtItsSpeedAndStaysOnTheLastPose) {
    auto& armature = place();
    armature.playIndex(0);
    wait(0.25);
    // A quarter of the way from 0 to 100. The rig lists the curve for the second half first, so
    // the order of curves in the file must not matter.
    EXPECT_THAT(hand(armature), IsAt(25, 40));
    armature.setSpeed(3);
    // At triple speed 14 frames add 0.7 s to the 0.25 s already played, which makes 0.95 of 1 s.
    // The next frame adds 0.05 and ends the movement.
    frames(14);
    EXPECT_THAT(heard, IsEmpty());
    frames();
    EXPECT_THAT(heard, ElementsAre("slide"));
    wait(2);
    EXPECT_THAT(heard, ElementsAre("slide"));
    EXPECT_THAT(hand(armature), IsAt(100, 40));
    EXPECT_FALSE(armature.playing());
}

TEST_F(ArmatureTest, ReportsRoundsApartFromCompletionAndNothingOnceStopped) {
    auto& armature = place();
    int rounds = 0;
    armature.onLoopCompleted({this, [&] { ++rounds; }});
    armature.play("turn");
    wait(3.25);
    EXPECT_EQ(rounds, 3);
    armature.stop();
    wait(2);
    EXPECT_EQ(rounds, 3);
    // Three rounds and a quarter were played, and a quarter turn takes the hand from (0, 40) to
    // (40, 0). Stopping keeps that pose.
    EXPECT_THAT(hand(armature), IsAt(40, 0));
    EXPECT_THAT(heard, IsEmpty());

    // Repeat::Once overrides the loop in the rig, so the end counts as a completion and not as a
    // round.
    armature.play("turn", Repeat::Once);
    wait(2);
    EXPECT_EQ(rounds, 3);
    EXPECT_THAT(heard, ElementsAre("turn"));
}

TEST_F(ArmatureTest, AListenerMayReplayOrRemoveIt) {
    const Weak<Armature> armature = &place();
    // This takes the place of the listener set by place(), or "slide" would be heard twice. The
    // name is used after play() has begun another movement, so it must outlive that call.
    armature->onCompleted({this, [&](std::string_view name) {
                               armature->play("turn");
                               heard.emplace_back(name);
                           }});
    // The armature is removed from inside its own call. "slide" ends at 1 s and the first round of
    // "turn" at 2 s, so it is still there at 1.5 s and gone at 3.5 s.
    armature->onLoopCompleted({this, [&] { armature->remove(); }});
    armature->play("slide");
    wait(1.5);
    EXPECT_TRUE(armature);
    wait(2);
    EXPECT_FALSE(armature);
    EXPECT_THAT(heard, ElementsAre("slide"));
}

TEST_F(ArmatureTest, ItsTimePassesOnlyInTheScene) {
    auto& armature = place();
    armature.play("slide");
    wait(0.5);
    // The detached armature is owned by this variable, which keeps the reference valid until the
    // scene takes it back.
    auto kept = armature.detach();
    wait(5);
    scene().addChild(std::move(kept));
    wait(0.25);
    // Half a second before and a quarter after make 0.75 s; the five seconds outside do not count.
    EXPECT_THAT(hand(armature), IsAt(75, 40));
    EXPECT_THAT(heard, IsEmpty());
    wait(0.25);
    EXPECT_THAT(heard, ElementsAre("slide"));
}

TEST_F(ArmatureTest, BlendsFromThePreviousPoseBeforeItStarts) {
    auto& armature = place();
    armature.play("slide");
    wait(1);
    armature.play("turn", Repeat::AsDesigned, 0.5);
    wait(0.25);
    // Halfway through the blend the arm is halfway from 100 back to 0, and the turn has not begun
    // to rotate it.
    EXPECT_THAT(hand(armature), IsAt(50, 40));
    wait(0.5);
    // The blend uses up the first 0.25 s of this wait, and the turn gets the other 0.25 s, a
    // quarter round.
    EXPECT_THAT(hand(armature), IsAt(40, 0));
}

TEST_F(ArmatureTest, WhatIsMissingOrBrokenIsReportedAndStillCompletes) {
    std::string cyclic{kRig};
    // The first "-1" is the arm's parent. As 1 it names the hand, whose parent is the arm, so the
    // two bones form a ring.
    addFile("cyclic.ExportJson", cyclic.replace(cyclic.find("-1"), 2, "1"));
    for (const auto* stem : {"absent", "cyclic", "rig"}) {
        auto& armature = place(stem);
        armature.setBoneImage("foot", "image/effect/shared/ring.png");
        armature.play("jump");
    }
    // Completion must not come from inside play(), even when there is nothing to play.
    EXPECT_THAT(heard, IsEmpty());
    frames(3);
    EXPECT_THAT(heard, ElementsAre("jump", "jump", "jump"));
    // For a rig that could not be loaded only the armature is reported, not the bone and movement
    // asked of it.
    EXPECT_THAT(l_missing->entries(), ElementsAre("armature absent", "armature cyclic", "bone foot of rig",
                                                  "movement jump of rig"));
}

TEST_F(ArmatureTest, ABoneShowsAnotherPictureOrANodeAndACopyHasItsOwn) {
    auto& armature = place();
    armature.setBoneImage("hand", "image/effect/shared/streak.png");
    // The bounds follow the new picture's size, with the bone at scale 1.
    EXPECT_EQ(armature.boneBounds("hand").size(), (Size{128, 16}));

    // The bone now shows a whole second rig, whose own hand is the one quad drawn.
    armature.setBoneDisplay("hand", Armature::load("rig"));
    EXPECT_EQ(drawnQuads(), 1);
    scene().addChild(armature.clone());
    armature.setBoneVisible("arm", false);
    // Hiding the arm hides the hand below it, so the quad that is left belongs to the copy.
    EXPECT_EQ(drawnQuads(), 1);

    armature.setBoneImage("hand", "");
    EXPECT_THAT(armature.children(), IsEmpty());
    EXPECT_EQ(drawnQuads(), 1);
}

TEST_F(ArmatureTest, AsksForFramesOnlyWhileItMovesInView) {
    auto& armature = place();
    armature.play("turn");
    EXPECT_EQ(drawnQuads(), 1);
    EXPECT_TRUE(l_director->needsRender());

    armature.setX(-1000);
    EXPECT_EQ(drawnQuads(), 0);
    // The turn goes on, but out of view it is no reason to draw.
    EXPECT_FALSE(l_director->needsRender());

    // Its rectangle is out of view, but the hand slides in.
    armature.setX(-120);
    armature.play("slide");
    wait(1);
    EXPECT_EQ(drawnQuads(), 1);
    // The slide has ended, so the pose just drawn is the last and no other frame is due.
    EXPECT_FALSE(l_director->needsRender());
}

TEST_F(ArmatureTest, ItsReachHoldsAllThatItDrawsInEveryPose) {
    auto& armature = place();
    // Size and angle are changed so that the reach must follow the armature's own transform as
    // well as its bones.
    armature.setScale(1.5);
    armature.setRotation(30);
    for (const char* movement : {"slide", "turn"}) {
        armature.play(movement);
        // Sixty frames cover the whole second that either movement lasts.
        for (int frame = 0; frame < 60; ++frame) {
            frames();
            // Were nothing drawn, the loop over the corners would pass without checking one.
            ASSERT_EQ(drawnQuads(), 1);
            for (const DrawList::Vertex& corner : list.vertices()) {
                EXPECT_TRUE(armature.reachBounds().contains({corner.x, corner.y})) << movement << frame;
            }
        }
    }
}

TEST(ArmatureStillSpans, AreWhereNoCurveChangesBetweenItsKeysNorJumps) {
    using Key = Curve::Key;
    // In thousandths of the movement.
    const auto spans = [](std::vector<std::vector<Curve>> bones, bool loops) {
        // Rounded to whole numbers, the ends can be compared exactly.
        std::vector<std::pair<long, long>> found;
        for (const TimeSpan& span : stillSpans(bones, 1, loops)) {
            found.emplace_back(std::lround(span.start * 1000), std::lround(span.end * 1000));
        }
        return found;
    };
    const Curve held{.keys = {Key{0.2, 0}, Key{0.4, 5}, Key{0.6, 5}, Key{0.8, 0}}};
    // The value stands still before the first key, between the two keys that hold 5, and after the
    // last key.
    EXPECT_THAT(spans({{held}}, false), ElementsAre(Pair(0, 200), Pair(400, 600), Pair(800, 1000)));
    // A loop changes at its round's end, and another bone's curve moves in the held stretch.
    const Curve late{.channel = Curve::Channel::Y, .keys = {Key{0.5, 0}, Key{0.55, 1}}};
    // The Y curve moves from 500 to 550 and so cuts the held stretch of 400 to 600 in two.
    EXPECT_THAT(spans({{held}, {late}}, true),
                ElementsAre(Pair(0, 200), Pair(400, 500), Pair(550, 600), Pair(800, 1000)));
    // Run half a round ahead, the stretches move half a round back, and the curve jumps where it wraps.
    Curve ahead = held;
    // At time t the curve shows its value for t + 0.5. Its stretch of 400 to 600 thus falls on 900
    // to 1000 and 0 to 100, and 500 parts two stretches because the curve wraps there.
    ahead.shift = 0.5;
    EXPECT_THAT(spans({{ahead}}, true),
                ElementsAre(Pair(0, 100), Pair(300, 500), Pair(500, 700), Pair(900, 1000)));
    // A second curve of the channel takes over at its first key, whatever the values.
    const Curve takeOver{.keys = {Key{0.5, 5}, Key{0.6, 5}}};
    // The held stretch is split at 500 though both curves give 5. From 600 to 800 nothing is
    // found, since the first curve changes between those keys.
    EXPECT_THAT(spans({{held, takeOver}}, false),
                ElementsAre(Pair(0, 200), Pair(400, 500), Pair(500, 600), Pair(800, 1000)));
}

TEST_F(ArmatureTest, AtItsRateItMovesOnlyOnEachBeatYetKeepsItsTiming) {
    auto& armature = place();
    armature.play("beat");
    wait(0.5);
    // On a beat it stands where it would without a rate, and there it stays until the next.
    EXPECT_THAT(hand(armature), IsAt(0, -40));
    // Three frames are 0.05 s, half a beat at ten beats a second. Without the rate the hand would
    // have turned 18 degrees further.
    frames(3);
    EXPECT_THAT(hand(armature), IsAt(0, -40));

    // Each frame that it asks for shows a pose of its own.
    drawnQuads();
    int shown = 0;
    int moved = 0;
    Vec2 last = hand(armature);
    for (int frame = 0; frame < 120; ++frame) {
        frames();
        if (!l_director->needsRender()) continue;
        ++shown;
        drawnQuads();
        // One beat turns the arm 36 degrees and carries the hand about 25 units, far above this
        // threshold.
        if ((hand(armature) - last).length() > 1) ++moved;
        last = hand(armature);
    }
    // 120 frames are two seconds, so 20 beats; one more or less may fall on the edges of the
    // count.
    EXPECT_NEAR(shown, 20, 1);
    EXPECT_EQ(moved, shown);

    int rounds = 0;
    armature.onLoopCompleted({this, [&rounds](std::string_view) { ++rounds; }});
    wait(3);
    // The listener starts at about 2.55 s and hears the rounds that end at 3, 4 and 5 s.
    EXPECT_EQ(rounds, 3);
}

TEST_F(ArmatureTest, AHeldPoseAsksForNoFrameUntilItMovesOn) {
    auto& armature = place();
    armature.play("rest");
    std::set<int> shown;
    for (int frame = 1; frame <= 66; ++frame) {
        frames();
        if (!l_director->needsRender()) continue;
        drawnQuads();
        shown.insert(frame);
    }
    // It slides for a quarter of a second, holds for half of one, and slides again.
    for (int frame = 1; frame <= 60; ++frame) {
        // The hold lasts from frame 15 to frame 45. Frames 15, 16, 45 and 46 lie at its edges,
        // where either answer is accepted.
        if (frame <= 14 || frame >= 47) {
            EXPECT_TRUE(shown.contains(frame)) << frame;
        } else if (frame >= 17 && frame <= 44) {
            EXPECT_FALSE(shown.contains(frame)) << frame;
        }
    }
    EXPECT_THAT(hand(armature), IsAt(100, 40));
    EXPECT_THAT(heard, ElementsAre("rest"));
}

TEST_F(ArmatureTest, ParticlesShowAndDieOut) {
    auto& emitter = scene().add<ParticleEmitter>("image/effect/jiemian-dianjizuanshi/bianbao-01_1.plist");
    emitter.setPosition({320, 400});
    scene().add<ParticleEmitter>("absent.plist");
    wait(0.5);
    EXPECT_GT(drawnQuads(), 30);
    // However many particles there are, they go out in a single batch.
    EXPECT_EQ(list.batches().size(), 1);
    wait(2);
    EXPECT_TRUE(emitter.finished());
    EXPECT_EQ(drawnQuads(), 0);
    EXPECT_FALSE(l_director->needsRender());
    EXPECT_THAT(l_missing->entries(), ElementsAre("particles absent.plist"));
}

}  // namespace
}  // namespace qf
