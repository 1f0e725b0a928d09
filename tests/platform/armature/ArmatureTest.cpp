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
    {"bone": 0, "channel": "rotation", "keys": [[0, 0], [1, 360]], "ease": "linear", "shift": 0}]}]})";

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{1.0 * x, 1.0 * y}).length() < 1e-3;
}

class ArmatureTest : public testing::Test, public test::TestEngine, public Owner {
protected:
    ArmatureTest() { addFile("rig.ExportJson", kRig); }

    Armature& place(std::string_view stem = "rig") {
        auto& armature = scene().add<Armature>(stem);
        armature.setPosition({300, 300});
        armature.onCompleted({this, [this](std::string_view name) { heard.emplace_back(name); }});
        return armature;
    }

    static Vec2 hand(const Armature& armature) {
        return armature.boneBounds("hand").center() - armature.size().center();
    }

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
    EXPECT_THAT(hand(armature), IsAt(25, 40));
    armature.setSpeed(3);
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
    EXPECT_THAT(hand(armature), IsAt(40, 0));
    EXPECT_THAT(heard, IsEmpty());

    armature.play("turn", Repeat::Once);
    wait(2);
    EXPECT_EQ(rounds, 3);
    EXPECT_THAT(heard, ElementsAre("turn"));
}

TEST_F(ArmatureTest, AListenerMayReplayOrRemoveIt) {
    const Weak<Armature> armature = &place();
    armature->onCompleted({this, [&](std::string_view name) {
                               armature->play("turn");
                               heard.emplace_back(name);
                           }});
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
    auto kept = armature.detach();
    wait(5);
    scene().addChild(std::move(kept));
    wait(0.25);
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
    EXPECT_THAT(hand(armature), IsAt(50, 40));
    wait(0.5);
    EXPECT_THAT(hand(armature), IsAt(40, 0));
}

TEST_F(ArmatureTest, WhatIsMissingOrBrokenIsReportedAndStillCompletes) {
    std::string cyclic{kRig};
    addFile("cyclic.ExportJson", cyclic.replace(cyclic.find("-1"), 2, "1"));
    for (const auto* stem : {"absent", "cyclic", "rig"}) {
        auto& armature = place(stem);
        armature.setBoneImage("foot", "image/effect/shared/ring.png");
        armature.play("jump");
    }
    EXPECT_THAT(heard, IsEmpty());
    frames(3);
    EXPECT_THAT(heard, ElementsAre("jump", "jump", "jump"));
    EXPECT_THAT(l_missing->entries(), ElementsAre("armature absent", "armature cyclic", "bone foot of rig",
                                                  "movement jump of rig"));
}

TEST_F(ArmatureTest, ABoneShowsAnotherPictureOrANodeAndACopyHasItsOwn) {
    auto& armature = place();
    armature.setBoneImage("hand", "image/effect/shared/streak.png");
    EXPECT_EQ(armature.boneBounds("hand").size(), (Size{128, 16}));

    armature.setBoneDisplay("hand", Armature::load("rig"));
    EXPECT_EQ(drawnQuads(), 1);
    scene().addChild(armature.clone());
    armature.setBoneVisible("arm", false);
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
    EXPECT_FALSE(l_director->needsRender());

    // Its rectangle is out of view, but the hand slides in.
    armature.setX(-120);
    armature.play("slide");
    wait(1);
    EXPECT_EQ(drawnQuads(), 1);
    EXPECT_FALSE(l_director->needsRender());
}

TEST_F(ArmatureTest, ParticlesShowAndDieOut) {
    auto& emitter = scene().add<ParticleEmitter>("image/effect/jiemian-dianjizuanshi/bianbao-01_1.plist");
    emitter.setPosition({320, 400});
    scene().add<ParticleEmitter>("absent.plist");
    wait(0.5);
    EXPECT_GT(drawnQuads(), 30);
    EXPECT_EQ(list.batches().size(), 1);
    wait(2);
    EXPECT_TRUE(emitter.finished());
    EXPECT_EQ(drawnQuads(), 0);
    EXPECT_FALSE(l_director->needsRender());
    EXPECT_THAT(l_missing->entries(), ElementsAre("particles absent.plist"));
}

}  // namespace
}  // namespace qf
