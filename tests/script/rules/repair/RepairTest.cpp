#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "script/rules/repair/Repair.h"
#include "tests/support/Changed.h"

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

// The repair sheet offers a repair on the queue by this rule, and the server refuses by it.
TEST(Repair, TheFirstUnmetConditionRefusesTheRepair) {
    const Payment<4> queued{.queueFree = true, .held = {10, 10, 0, 0}, .need = {10, 2.5, 0, 0}};
    const std::tuple<const char*, double, Payment<4>, std::optional<RepairResult>> cases[] = {
        {"three ships, paid", 3, queued, std::nullopt},
        {"more ships than berths", 4, queued, RepairResult::NoBerth},
        {"the payment before the berths", 4, changed(queued, [](Payment<4>& m) { m.held = {}; }),
         RepairResult::TooPoor},
        {"no ships, whatever else", 0, changed(queued, [](Payment<4>& m) { m.queueFree = false; }),
         RepairResult::NoShips},
        {"the queue before the resources", 3,
         changed(queued, [](Payment<4>& m) { m.queueFree = false, m.held = {}; }), RepairResult::QueueBusy},
        {"half a unit short", 3, changed(queued, [](Payment<4>& m) { m.held[1] = 2; }),
         RepairResult::TooPoor},
        {"at once past a busy queue", 3, {.atOnce = true, .gold = 4, .price = 4}, std::nullopt},
        {"at once short of gold", 3, {.atOnce = true, .gold = 3, .price = 4}, RepairResult::TooLittleGold},
    };
    for (const auto& [name, ships, payment, refusal] : cases) {
        EXPECT_EQ(unaffordedRepair(ships, 3, payment), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
