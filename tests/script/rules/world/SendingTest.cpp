#include <tuple>

#include <gtest/gtest.h>

#include "script/rules/world/Sending.h"

namespace qf {
namespace {

// The server used to charge ten fuel a galaxy crossed, and to fly the fleet at its flagship's pace without
// the VIP's bonus, so that the march made was not the one that the list promised.
TEST(March, TheFuelBurnsByTheTonAndTheSecondRoundedUp) {
    for (const auto& [tons, seconds, fuel] : {std::tuple{500.0, 660.0, 57.0},  // 56.1
                                              {1000.0, 600.0, 103.0},          // just above 102
                                              {0.0, 600.0, 0.0},
                                              {500.0, 0.0, 0.0}}) {
        EXPECT_EQ(marchFuel(tons, seconds), fuel) << tons << " t over " << seconds << " s";
    }
}

TEST(March, ARunningVipRaisesTheSpeedByTenThousandths) {
    for (const auto& [speed, bonus, raised] :
         {std::tuple{100.0, 0.0, 100.0}, {100.0, 2500.0, 125.0}, {80.0, 10000.0, 160.0}}) {
        EXPECT_DOUBLE_EQ(marchSpeed(speed, bonus), raised) << speed << " " << bonus;
    }
}

}  // namespace
}  // namespace qf
