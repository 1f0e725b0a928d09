/*
 * Plays the marquee by hand: notices come in as pushed GC_SENDNOTICE messages, and a call to
 * play() is one turn, so a case controls both the turns and the ticks between them. The cases hold
 * the queue to its repeat intervals, its order of precedence and its cap. They share l_profile,
 * and the queue keeps its state from one step of a case to the next, so the order of pushes, waits
 * and plays matters.
 */
#include <gtest/gtest.h>

#include "script/stores/Profile.h"
#include "script/stores/Profile_Merqueue.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

class MerqueueStore : public test::StoreTest {
protected:
    /// What one turn of the marquee would play; "" for nothing.
    static std::string play() {
        const auto notice = l_profile->merqueue->playNextNotice();
        return notice ? notice->text : "";
    }

    // The extra 0.1 s takes the wait past the edge of the last tick, so rounding can't leave that
    // tick out.
    void waitTicks(int ticks) { wait(ticks * Profile_Merqueue::kTickSeconds + 0.1); }
};

TEST_F(MerqueueStore, RepeatsANoticeAfterItsIntervalHoweverOftenItWasCleared) {
    l_profile->clear();
    l_profile->clear();
    server.push(GC_SENDNOTICE, {.playCount = 2, .intervalTime = 10, .disContent = "head"});
    EXPECT_EQ(play(), "head");
    // Nine of the ten ticks leave one to go, so nothing plays. If each clear above had added a
    // countdown of its own, the notice would be back too early here.
    waitTicks(9);
    EXPECT_EQ(play(), "");
    waitTicks(1);
    EXPECT_EQ(play(), "head");
    EXPECT_EQ(l_profile->merqueue->MerqueueCount(), 0U);
}

TEST_F(MerqueueStore, OnlyANoticeWithoutAnIntervalOvertakesTheWaitingHead) {
    server.push(GC_SENDNOTICE, {.playCount = 2, .intervalTime = 10, .disContent = "head"});
    EXPECT_EQ(play(), "head");
    server.push(GC_SENDNOTICE, {.playCount = 1, .intervalTime = 1, .noticeOrder = 9, .disContent = "urgent"});
    waitTicks(2);
    // The head still has 8 of its 10 ticks to go, and it holds back the urgent notice despite its
    // order of 9.
    EXPECT_EQ(play(), "");

    // Its pick sorts the queue, which brings the urgent one to the front.
    server.push(GC_SENDNOTICE, {.playCount = 0, .disContent = "quick"});
    EXPECT_EQ(play(), "quick");
    EXPECT_EQ(play(), "urgent");
    EXPECT_EQ(l_profile->merqueue->MerqueueCount(), 1U);
}

TEST_F(MerqueueStore, APickThatHasGoneCostsNoOtherNoticeAPlay) {
    server.push(GC_SENDNOTICE, {.disContent = "old"});
    ASSERT_TRUE(l_profile->merqueue->getMerqueueByIndex(1));
    l_profile->clear();
    server.push(GC_SENDNOTICE, {.disContent = "new"});
    // The pick was made from a notice that the clear has since dropped. Charging the play to
    // whatever is in front instead would use up "new".
    l_profile->merqueue->popMerqueue();
    EXPECT_EQ(play(), "new");
}

TEST_F(MerqueueStore, KeepsAHundredNoticesAndLetsTheLowestThatCameLastGo) {
    server.push(GC_SENDNOTICE, {.playCount = 1, .noticeOrder = 5, .disContent = "urgent"});
    for (int i = 0; i < 20'000; ++i) {
        server.push(GC_SENDNOTICE, {.playCount = 1, .disContent = "flood " + std::to_string(i)});
    }
    EXPECT_EQ(l_profile->merqueue->MerqueueCount(), Profile_Merqueue::kKeptNotices);
    server.push(GC_SENDNOTICE, {.playCount = 1, .noticeOrder = 3, .disContent = "late"});
    EXPECT_EQ(l_profile->merqueue->MerqueueCount(), Profile_Merqueue::kKeptNotices);
    EXPECT_EQ(play(), "urgent");
    EXPECT_EQ(play(), "late");
    // Among equals the earliest stay: "flood 0" is still there, while "late" with order 3 took a
    // place from the end of the flood.
    EXPECT_EQ(play(), "flood 0");
}

}  // namespace
}  // namespace qf
