/*
 * Checks the VIP page's figures: the progress bar, the login row for the next day, and the text of
 * the remaining time.
 */
#include <climits>
#include <limits>

#include <gtest/gtest.h>

#include "script/quillfen/vip/model/VipProgress.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// Level 3 with 120 of 300 gives 30 plus 4, so 34.
TEST(VipProgress, TheBarStandsTenALevelAndTheShareOfTheNext) {
    EXPECT_NEAR(vipBarPercent(3, 120, 300), 34, 1e-9);
    EXPECT_NEAR(vipBarPercent(0, 50, 100), 5, 1e-9);
    EXPECT_NEAR(vipBarPercent(4, 50, 0), 40, 1e-9) << "a level without a next threshold";
    EXPECT_EQ(vipBarPercent(std::numeric_limits<int>::min(), 0, 0), std::numeric_limits<int>::min() * 10.0)
        << "a forged level does not overflow";
}

// The row is streak plus one, held between 1 and 7; INT_MAX is included because adding one to it
// as an int would overflow.
TEST(VipProgress, TomorrowsLoginRowRunsFromOneToSeven) {
    for (const auto& [streak, row] : std::vector<std::pair<int, int>>{
             {0, 1}, {6, 7}, {7, 7}, {8, 7}, {30, 7}, {-1, 1}, {1'000'000'000, 7}, {INT_MAX, 7}}) {
        EXPECT_EQ(tomorrowsLoginRow(streak), row) << streak;
    }
}

struct VipTime : testing::Test, test::TestClient {};

// 24.5 hours is less than a day and an hour, so it stays in clock form with 24 as its hours.
TEST_F(VipTime, DaysOnlyBeyondADayAndAnHour) {
    constexpr double kHour = 3600e3;
    EXPECT_EQ(formatVipTime(25 * kHour), "1 d 1 h");
    EXPECT_EQ(formatVipTime(24.5 * kHour), "24:30:00");
    EXPECT_EQ(formatVipTime(59.9e3), "00:00:59");
    EXPECT_EQ(formatVipTime(-5e3), "00:00:00");
    EXPECT_EQ(formatVipTime(1e15), "11574074 d 1 h");
}

}  // namespace
}  // namespace qf
