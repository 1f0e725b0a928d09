#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "script/rules/union/Exchange.h"

namespace qf {
namespace {

TEST(Exchange, ThePayCoversWholeUnitsAtTenTimesTheirPowerWithinWhatARequestCarries) {
    constexpr std::int64_t kLong = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t pay, power, most;
    } cases[] = {
        {999, 100, 0},     {2'500, 10, 25}, {86'000, 570, 15},
        {5'000, 0, 0},  // a unit worth nothing has no price
        {5'000, -3, 0},    {-40, 10, 0},    {kLong, 1, std::numeric_limits<std::int32_t>::max()},
        {kLong, kLong, 0},  // ten times the power does not fit
    };
    for (const auto& each : cases)
        EXPECT_EQ(mostExchanged(each.pay, each.power), each.most) << each.pay << " for " << each.power;
}

}  // namespace
}  // namespace qf
