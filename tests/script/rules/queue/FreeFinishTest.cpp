#include <tuple>

#include <gmock/gmock.h>

#include "script/rules/queue/FreeFinish.h"

namespace qf {
namespace {

// The queue screens offer a free finish by this rule and the server finishes the job by it: a defense
// platform's job qualifies as building and research do, whatever other kinds of job are marked.
TEST(FreeFinish, AJobFinishesFreeWhileTheVipLastsAndNoMoreThanItsTimeIsLeft) {
    constexpr Long kNow = 1'000'000;
    constexpr Long kFree = 300'000;
    const std::tuple<const char*, QueueType, Long, Long, bool> cases[] = {
        {"building, within the time", QueueType::Build, 240'000, kNow + 1, true},
        {"research, just at the time", QueueType::Science, kFree, kNow + 1, true},
        {"defense platforms", QueueType::Defense_platform, 1, kNow + 1, true},
        {"a millisecond too early", QueueType::Build, kFree + 1, kNow + 1, false},
        {"the VIP ends now", QueueType::Build, 1, kNow, false},
        {"ships", QueueType::Light_Ship, 1, kNow + 1, false},
        {"repairs", QueueType::Ship_Repair, 1, kNow + 1, false},
        {"fuel", QueueType::Fuel_production, 1, kNow + 1, false},
    };
    for (const auto& [name, type, left, vipEnd, free] : cases)
        EXPECT_EQ(finishesFreeNow(type, left, kNow, vipEnd, kFree), free) << name;
}

}  // namespace
}  // namespace qf
