#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "script/base/util/Number.h"
#include "script/rules/tech/Research.h"

namespace qf {
namespace {

// The stand-in server offered it for any tree below the alliance's, one that the sheets do not name too.
TEST(Research, OnlyTheCitysThreeTreesAreResearchedAtOnce) {
    for (const auto& [kind, atOnce] : {std::pair{0, false},
                                       {toInt(TecType::Production), true},
                                       {toInt(TecType::Weapon), true},
                                       {toInt(TecType::Defense), true},
                                       {toInt(TecType::UnionShip), false},
                                       {toInt(TecType::UnionBattle), false},
                                       {6, false}}) {
        EXPECT_EQ(hasInstantResearch(TecType{kind}), atOnce) << kind;
    }
}

// The tech card and the server both refuse by this one rule. The card used to let a member whose post may
// not research order the alliance's technology, which the server then refused.
TEST(Research, TheFirstUnmetConditionRefusesTheResearch) {
    using enum LevelUpTechResult;
    const ResearchAsk open{.level = 2, .levelLimit = 5, .requirementsMet = true};
    const ResearchMeans city{
        .queueFree = true, .held = {10, 10, 10, 10, 5, 5, 5}, .need = {10, 0, 0, 0, 0, 0, 5}};
    ResearchMeans alliance = city;
    alliance.ofAlliance = alliance.member = alliance.permitted = true;
    const auto with = [](auto base, auto change) {
        change(base);
        return base;
    };
    const std::tuple<const char*, ResearchAsk, ResearchMeans, std::optional<LevelUpTechResult>> cases[] = {
        {"open and paid", open, city, std::nullopt},
        {"the last level", {.level = 5, .levelLimit = 5, .requirementsMet = true}, city, std::nullopt},
        {"past the last level", {.level = 6, .levelLimit = 5}, city, AtLevelLimit},
        {"requirements before the queue",
         {.level = 2, .levelLimit = 5},
         with(city, [](ResearchMeans& m) { m.queueFree = false; }),
         RequirementsUnmet},
        {"the queue before the resources", open,
         with(city, [](ResearchMeans& m) { m.queueFree = false, m.held[0] = 0; }), QueueBusy},
        {"a research resource short by one", open, with(city, [](ResearchMeans& m) { m.held[6] = 4; }),
         TooPoor},
        {"an alliance's technology outside one", open,
         with(alliance, [](ResearchMeans& m) { m.member = false, m.queueFree = false; }), NotInAlliance},
        {"a post that may not research", open,
         with(alliance, [](ResearchMeans& m) { m.permitted = false, m.queueFree = false; }), NoPermission},
        {"the city's technology whatever the post", open,
         with(city, [](ResearchMeans& m) { m.permitted = false; }), std::nullopt},
        {"at once past a busy queue and an empty store",
         open,
         {.type = LevelUpTechType::Instant, .instantAllowed = true, .need = {10}, .gold = 7, .price = 7},
         std::nullopt},
        {"at once short of gold",
         open,
         {.type = LevelUpTechType::Instant, .instantAllowed = true, .gold = 6, .price = 7},
         NoGold},
        {"at once in a tree that has no such way",
         open,
         {.type = LevelUpTechType::Instant, .gold = 7, .price = 7},
         RequirementsUnmet},
    };
    for (const auto& [name, ask, means, refusal] : cases) {
        EXPECT_EQ(unaffordedResearch(ask, means), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
