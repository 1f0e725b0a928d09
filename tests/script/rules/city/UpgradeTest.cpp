/*
 * Puts one upgrade order after another to the rule and compares the reason it gives, where an
 * empty optional means that the order may go ahead. The cases start from an order that passes and
 * spoil one or more conditions. Those that spoil several fix the order of the checks: level limit
 * before requirements, requirements before queue, queue before resources.
 */
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "script/rules/city/Upgrade.h"
#include "tests/support/Changed.h"

namespace qf {
namespace {

using enum LevelUpBuildingBack;

// The card and the server both refuse by this one rule, so a case here is what both sides answer.
TEST(Upgrade, TheFirstUnmetConditionRefusesTheOrder) {
    // The one building of its kind already stands, and ofKind equals kindLimit, yet level 3
    // passes: the count refuses only a new building, at level 0.
    const UpgradeAsk open{.level = 3, .levelLimit = 10, .ofKind = 1, .kindLimit = 1, .requirementsMet = true};
    // The first resource is held exactly as needed, 50 of 50, so equal is enough. The second needs
    // 10, so 9 held is short by one.
    const Payment<4> paid{.queueFree = true, .held = {50, 50, 50, 50}, .need = {50, 10, 0, 0}};
    const Payment<4> gold{.atOnce = true, .gold = 40, .price = 40};
    const std::tuple<const char*, UpgradeAsk, Payment<4>, std::optional<LevelUpBuildingBack>> cases[] = {
        {"open and paid", open, paid, std::nullopt},
        {"at the limit, though nothing else is met",
         changed(open, [](UpgradeAsk& a) { a.level = 10, a.requirementsMet = false; }),
         changed(paid, [](Payment<4>& m) { m.queueFree = false; }), AtLevelLimit},
        {"a second of a kind the city may have once", changed(open, [](UpgradeAsk& a) { a.level = 0; }), paid,
         TooMany},
        {"requirements before the queue", changed(open, [](UpgradeAsk& a) { a.requirementsMet = false; }),
         changed(paid, [](Payment<4>& m) { m.queueFree = false; }), RequirementsUnmet},
        {"the queue before the resources", open,
         changed(paid, [](Payment<4>& m) { m.queueFree = false, m.held[1] = 0; }), QueueBusy},
        {"one resource short by one", open, changed(paid, [](Payment<4>& m) { m.held[1] = 9; }),
         ResourcesShort},
        {"gold pays past a busy queue", open, gold, std::nullopt},
        {"gold short by one", open, changed(gold, [](Payment<4>& m) { m.gold = 39; }), NoGold},
        {"gold does not lift the requirements",
         changed(open, [](UpgradeAsk& a) { a.requirementsMet = false; }), gold, RequirementsUnmet},
    };
    // The name goes into the failure message, as the loop gives all cases the same source line.
    for (const auto& [name, ask, payment, refusal] : cases) {
        EXPECT_EQ(unaffordedUpgrade(ask, payment), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
