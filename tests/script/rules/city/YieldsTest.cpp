#include <tuple>

#include <gtest/gtest.h>

#include "script/base/util/Number.h"
#include "script/rules/city/Yields.h"

namespace qf {
namespace {

// The server used to count a VIP's bonus as it stands, while the mine's panel raises it to a whole percent,
// so that the missions counted a yield the panel never showed.
TEST(MineYield, AVipBonusCountsAsAWholePercentAndTheOthersAsTheyStand) {
    for (const auto& [effects, vip, percent, hourly] : {std::tuple{0.0, 0.0, 0.0, 1000},
                                                        {1250.0, 0.0, 12.5, 1125},
                                                        {0.0, 150.0, 2.0, 1020},
                                                        {1250.0, 150.0, 14.5, 1145},
                                                        {0.0, 200.0, 2.0, 1020},
                                                        {0.0, 1.0, 1.0, 1010}}) {
        EXPECT_DOUBLE_EQ(yieldBonusPercent(effects, vip), percent) << effects << " " << vip;
        EXPECT_EQ(floorToInt64(hourlyYield(1000, yieldBonusPercent(effects, vip))), hourly)
            << effects << " " << vip;
    }
}

}  // namespace
}  // namespace qf
