/*
 * Runs two rules of the yards through tables of cases: which queue a ship class is built on, and
 * which refusal an order meets first. The order cases start from one payment that passes and
 * change just the fields in question, so a case with two faults shows which condition is looked at
 * first.
 */
#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "script/rules/ship/Shipyard.h"
#include "tests/support/Changed.h"

namespace qf {
namespace {

// The stand-in server put any class up to the second, a class of 0 or below too, in the light yard; the
// client, only the first two.
TEST(Shipyard, TheLightYardBuildsOnlyTheFirstTwoClasses) {
    for (const auto& [shipType, yard] : {std::pair{-1, QueueType::Heavy_ship},
                                         {0, QueueType::Heavy_ship},
                                         {1, QueueType::Light_Ship},
                                         {2, QueueType::Light_Ship},
                                         {3, QueueType::Heavy_ship},
                                         {8, QueueType::Heavy_ship}}) {
        EXPECT_EQ(yardQueue(ShipType{shipType}), yard) << shipType;
    }
}

// The yards' order sheets and the server both refuse by this one rule.
TEST(Shipyard, TheFirstUnmetConditionRefusesAnOrder) {
    // Holds exactly the 100 it needs, so one unit less is already too poor.
    const Payment<4> queued{.queueFree = true, .held = {100, 0, 0, 0}, .need = {100}};
    // Closes the queue on purpose: an order paid this way that still passes proves that the queue
    // is not asked. Gold equal to the price is enough.
    const auto atOnce = [](Payment<4>& m) { m.atOnce = true, m.queueFree = false, m.gold = m.price = 9; };
    const std::tuple<const char*, double, Payment<4>, std::optional<ProductionResult>> cases[] = {
        {"as many as the yard holds, paid", 5, queued, std::nullopt},
        {"none", 0, queued, ProductionResult::NoRoom},
        {"one more than the yard holds, before the queue", 6,
         changed(queued, [](Payment<4>& m) { m.queueFree = false; }), ProductionResult::NoRoom},
        {"the queue before the resources", 5,
         changed(queued, [](Payment<4>& m) { m.queueFree = false, m.held = {}; }),
         ProductionResult::QueueBusy},
        {"short by one", 5, changed(queued, [](Payment<4>& m) { m.held[0] = 99; }),
         ProductionResult::TooPoor},
        {"gold past a busy queue", 5, changed(queued, atOnce), std::nullopt},
        {"gold before the resources that it still takes", 5,
         changed(queued,
                 [&](Payment<4>& m) {
                     // Comes first, since it sets the gold to 9 and would overwrite the 8 below.
                     atOnce(m);
                     m.held = {}, m.gold = 8;
                 }),
         ProductionResult::TooLittleGold},
        {"gold, but the resources short", 5,
         changed(queued,
                 [&](Payment<4>& m) {
                     // Gold covers the price here but nothing is held, so paying at once does not
                     // replace the resources.
                     atOnce(m);
                     m.held = {};
                 }),
         ProductionResult::TooPoor},
    };
    for (const auto& [name, count, payment, refusal] : cases) {
        // The 5 is the yard's room: a count of 5 passes and 6 does not.
        EXPECT_EQ(unaffordedProduction(count, 5, payment), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
