#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "script/rules/ship/Shipyard.h"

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
    const ProductionMeans queued{
        .count = 5, .room = 5, .queueFree = true, .held = {100, 0, 0, 0}, .need = {100}};
    const auto with = [&](auto change) {
        ProductionMeans means = queued;
        change(means);
        return means;
    };
    const std::tuple<const char*, ProductionMeans, std::optional<ProductionResult>> cases[] = {
        {"as many as the yard holds, paid", queued, std::nullopt},
        {"none", with([](ProductionMeans& m) { m.count = 0; }), ProductionResult::NoRoom},
        {"one more than the yard holds, before the queue",
         with([](ProductionMeans& m) { m.count = 6, m.queueFree = false; }), ProductionResult::NoRoom},
        {"the queue before the resources", with([](ProductionMeans& m) { m.queueFree = false, m.held = {}; }),
         ProductionResult::QueueBusy},
        {"short by one", with([](ProductionMeans& m) { m.held[0] = 99; }), ProductionResult::TooPoor},
        {"gold past a busy queue", with([](ProductionMeans& m) {
             m.mode = WorkMode::ForGold, m.queueFree = false, m.gold = m.price = 9;
         }),
         std::nullopt},
        {"gold before the resources that it still takes",
         with([](ProductionMeans& m) { m.mode = WorkMode::ForGold, m.held = {}, m.gold = 8, m.price = 9; }),
         ProductionResult::TooLittleGold},
        {"gold, but the resources short",
         with([](ProductionMeans& m) { m.mode = WorkMode::ForGold, m.held = {}, m.gold = m.price = 9; }),
         ProductionResult::TooPoor},
    };
    for (const auto& [name, means, refusal] : cases) {
        EXPECT_EQ(unaffordedProduction(means), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
