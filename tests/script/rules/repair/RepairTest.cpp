#include <optional>
#include <tuple>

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

// The repair sheet offers a repair on the queue by this rule, and the server refuses by it.
TEST(Repair, TheFirstUnmetConditionRefusesTheRepair) {
    const RepairMeans queued{.ships = 3, .queueFree = true, .held = {10, 10, 0, 0}, .need = {10, 2.5, 0, 0}};
    const auto with = [&](auto change) {
        RepairMeans means = queued;
        change(means);
        return means;
    };
    const std::tuple<const char*, RepairMeans, std::optional<RepairResult>> cases[] = {
        {"three ships, paid", queued, std::nullopt},
        {"no ships, whatever else", with([](RepairMeans& m) { m.ships = 0, m.queueFree = false; }),
         RepairResult::NoShips},
        {"the queue before the resources", with([](RepairMeans& m) { m.queueFree = false, m.held = {}; }),
         RepairResult::QueueBusy},
        {"half a unit short", with([](RepairMeans& m) { m.held[1] = 2; }), RepairResult::TooPoor},
        {"at once past a busy queue and an empty store",
         {.type = RepairType::Instant, .ships = 3, .need = {10}, .gold = 4, .price = 4},
         std::nullopt},
        {"at once short of gold",
         {.type = RepairType::Instant, .ships = 3, .gold = 3, .price = 4},
         RepairResult::TooLittleGold},
    };
    for (const auto& [name, means, refusal] : cases) {
        EXPECT_EQ(unaffordedRepair(means), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
