/*
 * Follows the activity windows of a veteran player over the sandbox's clock, asking for them
 * through client messages as a screen would. A run lasts seven days and is two days old at the
 * start, so the test moves to day 3, inside the run, and then just past day 5, where the next one
 * begins. Progress is checked before and after, to show that it starts over.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "script/network/client2server/Activity.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/Sandbox.h"

namespace qf::sandbox {
namespace {

class SandboxActivities : public test::VeteranSandbox {
protected:
    /// Each activity's window, as its screen is told it: lucky cat, star plunder and the two rankings.
    std::vector<std::pair<Long, Long>> windows() {
        client.send(CG_GET_LUCKY_CAT_ACTIVE_INFO, {});
        const auto cat = client.last(GC_GET_LUCKY_CAT_ACTIVE_INFO);
        client.send(CG_GET_STAR_PLUNDER_ACTIVE_INFO, {});
        const auto plunder = client.last(GC_GET_STAR_PLUNDER_ACTIVE_INFO);
        client.send(CG_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO, {});
        const auto power = client.last(GC_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO);
        client.send(CG_GET_PIONT_COMPETITION_ACTIVE_INFO, {});
        const auto battle = client.last(GC_GET_PIONT_COMPETITION_ACTIVE_INFO);
        return {{cat.activeBiginTime, cat.activeEndTime},
                {plunder.activeBiginTime, plunder.activeEndTime},
                {power.activeBiginTime, power.activeEndTime},
                {battle.activeBiginTime, battle.activeEndTime}};
    }
};

TEST_F(SandboxActivities, EachRunKeepsItsTimesAndTheNextStartsWhenItEnds) {
    const auto first = windows();
    for (const auto& [begins, ends] : first) {
        // With the clock at day 0 the window runs from day -2 to day 5.
        EXPECT_EQ(begins, player.now() - 2 * kDay);
        EXPECT_EQ(ends, begins + 7 * kDay);
    }
    pass(3 * kDay);
    EXPECT_EQ(windows(), first);

    client.send(CG_GET_LUCKY_CAT_ACTIVE_INFO, {});
    EXPECT_EQ(client.last(GC_GET_LUCKY_CAT_ACTIVE_INFO).curLev, 2);
    client.send(CG_GET_STAR_PLUNDER_ACTIVE_INFO, {});
    const auto tiers = client.last(GC_GET_STAR_PLUNDER_ACTIVE_INFO).starPlunderList;
    // Some tier must have a status before the change of run, or finding zeros afterwards would
    // prove nothing.
    EXPECT_TRUE(
        std::ranges::any_of(tiers, [](const WireStarPlunder& tier) { return tier.rewardStatus != 0; }));

    // Past its end the next run is under way, from the moment the last one ended, and starts over.
    pass(2 * kDay + kMinute);
    // Now at day 5 and one minute. The new window must start at day 5 exactly, not at the moment
    // it was first asked for.
    const auto second = windows();
    for (std::size_t i = 0; i < second.size(); ++i) {
        EXPECT_EQ(second[i].first, first[i].second);
        EXPECT_EQ(second[i].second, first[i].second + 7 * kDay);
    }
    client.send(CG_GET_LUCKY_CAT_ACTIVE_INFO, {});
    EXPECT_EQ(client.last(GC_GET_LUCKY_CAT_ACTIVE_INFO).curLev, 0);
    client.send(CG_GET_STAR_PLUNDER_ACTIVE_INFO, {});
    for (const WireStarPlunder& tier : client.last(GC_GET_STAR_PLUNDER_ACTIVE_INFO).starPlunderList)
        EXPECT_EQ(tier.rewardStatus, 0) << tier.rewardId;
}

}  // namespace
}  // namespace qf::sandbox
