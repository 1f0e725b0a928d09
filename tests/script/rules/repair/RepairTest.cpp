#include <gmock/gmock.h>

#include "script/rules/repair/Repair.h"

namespace qf {
namespace {

// The stand-in server divided by what the bonus left of the clock, which a bonus of the whole stopped: it
// answered an endless repair where the client showed none.
TEST(Repair, TheTimeIsAFifthOfBuildingsSpedUpByResearch) {
    const struct {
        double buildSeconds, bonus, seconds;
    } cases[] = {
        {1000, 0, 200},     {1000, 10'000, 100},  // twice as fast
        {1000, 2'500, 160}, {0, 5'000, 0},       {1000, -10'000, 0},
    };
    for (const auto& each : cases)
        EXPECT_DOUBLE_EQ(repairSeconds(each.buildSeconds, each.bonus), each.seconds)
            << each.buildSeconds << " at " << each.bonus;
}

}  // namespace
}  // namespace qf
