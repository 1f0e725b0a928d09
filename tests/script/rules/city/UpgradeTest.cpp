#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "script/rules/city/Upgrade.h"

namespace qf {
namespace {

using enum LevelUpBuildingBack;

// The card and the server both refuse by this one rule, so a case here is what both sides answer.
TEST(Upgrade, TheFirstUnmetConditionRefusesTheOrder) {
    const UpgradeAsk open{.level = 3, .levelLimit = 10, .ofKind = 1, .kindLimit = 1, .requirementsMet = true};
    const UpgradeMeans paid{
        .mode = WorkMode::OnQueue, .queueFree = true, .held = {50, 50, 50, 50}, .need = {50, 10, 0, 0}};
    const auto with = [](auto base, auto change) {
        change(base);
        return base;
    };
    const std::tuple<const char*, UpgradeAsk, UpgradeMeans, std::optional<LevelUpBuildingBack>> cases[] = {
        {"open and paid", open, paid, std::nullopt},
        {"at the limit, though nothing else is met",
         with(open, [](UpgradeAsk& a) { a.level = 10, a.requirementsMet = false; }),
         with(paid, [](UpgradeMeans& m) { m.queueFree = false; }), AtLevelLimit},
        {"a second of a kind the city may have once", with(open, [](UpgradeAsk& a) { a.level = 0; }), paid,
         TooMany},
        {"a raise of the one it has", open, paid, std::nullopt},
        {"requirements before the queue", with(open, [](UpgradeAsk& a) { a.requirementsMet = false; }),
         with(paid, [](UpgradeMeans& m) { m.queueFree = false; }), RequirementsUnmet},
        {"the queue before the resources", open,
         with(paid, [](UpgradeMeans& m) { m.queueFree = false, m.held[1] = 0; }), QueueBusy},
        {"one resource short by one", open, with(paid, [](UpgradeMeans& m) { m.held[1] = 9; }),
         ResourcesShort},
        {"gold pays past a busy queue and an empty store",
         open,
         {.mode = WorkMode::ForGold, .queueFree = false, .need = {50, 10, 0, 0}, .gold = 40, .price = 40},
         std::nullopt},
        {"gold short by one", open, {.mode = WorkMode::ForGold, .gold = 39, .price = 40}, NoGold},
        {"gold does not lift the requirements",
         with(open, [](UpgradeAsk& a) { a.requirementsMet = false; }),
         {.mode = WorkMode::ForGold, .gold = 40, .price = 40},
         RequirementsUnmet},
    };
    for (const auto& [name, ask, means, refusal] : cases) {
        EXPECT_EQ(unaffordedUpgrade(ask, means), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
