#include <limits>

#include <gmock/gmock.h>

#include "script/rules/flagship/Feeding.h"

namespace qf {
namespace {

// The server grants and the screen previews a feed by this one rule. The stand-in server had a copy that took
// the difference of the stars in an int, which a forged star beyond the range of an int overflowed.
TEST(Feeding, AMaterialGivesLessForEachStarItHasFewerThanTheTarget) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        int targetStar, materialStar;
        double given;
    } cases[] = {
        {3, 3, 1000},
        {3, 5, 1000},  // more stars than the target give no more
        {4, 3, 850},
        {5, 1, 400},
        {kLeast, kMost, 1000},
        {kMost, kLeast, 1000 * (1 - (static_cast<double>(kMost) - kLeast) * kLossPerStar)},
    };
    for (const auto& each : cases)
        EXPECT_DOUBLE_EQ(fedExperience(1000, each.targetStar, each.materialStar), each.given)
            << each.targetStar << " fed " << each.materialStar;
}

}  // namespace
}  // namespace qf
