/*
 * Follows a two-part light effect played on a host node, from its first frame to the callback at
 * its end. The tests find the effect among the host's children and read its current movement at
 * chosen times; a counter shows how often the callback ran.
 */
#include <gtest/gtest.h>

#include "platform/armature/Armature.h"
#include "script/component/Synthesis.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

struct Synthesis : testing::Test, test::TestEngine {
    Synthesis() {
        host.setSize({160, 160});
        host.setPosition({100, 100});
    }

    // Returns the first armature directly under the host, or null when there is none, which the
    // tests use as the sign that the effect has gone.
    [[nodiscard]] const Armature* effect() const {
        for (const auto& child : host.children()) {
            if (const auto* armature = dynamic_cast<const Armature*>(child.get())) return armature;
        }
        return nullptr;
    }

    Node& host = scene().add<Node>();
    int done = 0;
};

TEST_F(Synthesis, TheLightRunsDownThenUpAndOnlyThenTheEffectGoesAndTheHostHears) {
    playSynthesis(host, {&host, [this] { ++done; }});
    frames();
    ASSERT_TRUE(effect());
    EXPECT_EQ(effect()->movement(), "liuguangxia");
    // Half of the host's 160 by 160, so the effect is centred on it.
    EXPECT_EQ(effect()->position(), (Vec2{80, 80}));
    // By now the downward movement has given way to the upward one, and the callback must still be
    // waiting.
    wait(0.55);
    ASSERT_TRUE(effect());
    EXPECT_EQ(effect()->movement(), "liuguang-shang");
    EXPECT_EQ(done, 0);
    wait(1);
    EXPECT_FALSE(effect());
    EXPECT_EQ(done, 1);
    // A further second shows that the callback is not repeated.
    wait(1);
    EXPECT_EQ(done, 1);
}

TEST_F(Synthesis, AHostThatGoesFirstTakesTheEffectAlongAndHearsNothing) {
    auto& inner = host.add<Node>();
    playSynthesis(inner, {&inner, [this] { ++done; }});
    frames();
    // Removing the owner in mid-effect must also cancel its callback, however long the test waits.
    inner.remove();
    wait(2);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(effect());
}

}  // namespace
}  // namespace qf
