/*
 * Tests helpers that several screens can use: texts for spans of time, a lock badge put on a node,
 * and a progress bar that runs through levels frame by frame.
 */
#include "platform/scene/Scene.h"
#include "platform/widget/Image.h"
#include "platform/widget/LoadingBar.h"
#include "script/component/DrawUI.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Tools.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using SharedTools = test::StoreTest;

TEST_F(SharedTools, TimesReadInTheirLargestWholeUnit) {
    constexpr Long kDay = 86'400;
    // Units are cut off, not rounded: 90 seconds are 1 min, and a second short of a day is 23 h. A
    // month counts as 30 days, so 59 days are still 1 mo, and 360 days already make a year.
    const std::pair<Long, std::string> cases[]{{0, "0 s"},         {59, "59 s"},        {90, "1 min"},
                                               {kDay - 1, "23 h"}, {29 * kDay, "29 d"}, {59 * kDay, "1 mo"},
                                               {360 * kDay, "1 y"}};
    const Long now = l_profile->role->getCurTimestamp();
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Tools::timeAgo(now - seconds * 1000), text + " ago");
        EXPECT_EQ(Tools::timeUntil(now + seconds * 1000), "in " + text);
    }
    EXPECT_EQ(Tools::timeAgo(now + 5000), "1 s ago");
    EXPECT_EQ(Tools::timeUntil(now - 1), "now");
}

TEST_F(SharedTools, TheLockBadgeIsCentredOnItsNodesOrigin) {
    Node slot;
    const Image& badge = DrawUI::drawSuo(slot);
    EXPECT_EQ(slot.childByTag(DrawUI::kLockTag), &badge);
    EXPECT_EQ(badge.sceneBounds().center(), Vec2{});
}

TEST_F(SharedTools, ABarFillsOnceForEachLevelAndThenCallsBack) {
    auto& bar = scene().addChild(std::make_unique<LoadingBar>());
    Owner screen;
    int calls = 0;
    DrawUI::runProgressAction({&screen, [&] { ++calls; }}, bar, 2, 40);

    int restarts = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const double before = bar.percent();
        frames();
        // The bar only falls when it starts again from the left, so each fall counts as one level
        // passed.
        if (bar.percent() < before) ++restarts;
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(bar.percent(), 40);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qf
