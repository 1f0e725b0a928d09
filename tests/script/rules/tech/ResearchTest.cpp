/*
 * Checks which technology trees may be researched at once, and which refusal a research order
 * meets first. An order is two values, what is asked and how it is paid, and each case changes one
 * or both from a pair that passes. Cases with two faults show the order of the conditions.
 */
#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "script/base/util/Number.h"
#include "script/rules/tech/Research.h"
#include "tests/support/Changed.h"

namespace qf {
namespace {

// The stand-in server offered it for any tree below the alliance's, one that the sheets do not name too.
TEST(Research, OnlyTheCitysThreeTreesAreResearchedAtOnce) {
    // The first pair fixes the type as int and bool, so the enumerators go through toInt to stand
    // beside 0 and 6. Those two must give false although no enumerator here stands for them.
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
    // A level equal to the limit still passes and only one above it is refused: 5 of 5 is open, 6
    // of 5 is not.
    const ResearchAsk open{.level = 2, .levelLimit = 5, .requirementsMet = true, .instantAllowed = true};
    ResearchAsk alliance = open;
    alliance.instantAllowed = false;
    // Membership and the post's permission both start as true, so that a case can take away one
    // and meet that refusal alone.
    alliance.ofAlliance = alliance.member = alliance.permitted = true;
    // The first and the last need are met exactly, so taking one unit from the seventh resource is
    // enough to refuse.
    const ResearchPayment paid{
        .queueFree = true, .held = {10, 10, 10, 10, 5, 5, 5}, .need = {10, 0, 0, 0, 0, 0, 5}};
    // Names no resources and no free queue, as the price in gold is all that the passing case has
    // to meet.
    const ResearchPayment gold{.atOnce = true, .gold = 7, .price = 7};
    const std::tuple<const char*, ResearchAsk, ResearchPayment, std::optional<LevelUpTechResult>> cases[] = {
        {"open and paid", open, paid, std::nullopt},
        {"the last level", changed(open, [](ResearchAsk& a) { a.level = 5; }), paid, std::nullopt},
        {"past the last level", changed(open, [](ResearchAsk& a) { a.level = 6, a.requirementsMet = false; }),
         paid, AtLevelLimit},
        {"requirements before the queue", changed(open, [](ResearchAsk& a) { a.requirementsMet = false; }),
         changed(paid, [](ResearchPayment& m) { m.queueFree = false; }), RequirementsUnmet},
        {"the queue before the resources", open,
         changed(paid, [](ResearchPayment& m) { m.queueFree = false, m.held[0] = 0; }), QueueBusy},
        {"a research resource short by one", open, changed(paid, [](ResearchPayment& m) { m.held[6] = 4; }),
         TooPoor},
        {"an alliance's technology outside one", changed(alliance, [](ResearchAsk& a) { a.member = false; }),
         changed(paid, [](ResearchPayment& m) { m.queueFree = false; }), NotInAlliance},
        {"a post that may not research", changed(alliance, [](ResearchAsk& a) { a.permitted = false; }),
         changed(paid, [](ResearchPayment& m) { m.queueFree = false; }), NoPermission},
        {"the city's technology whatever the post",
         changed(open, [](ResearchAsk& a) { a.permitted = false; }), paid, std::nullopt},
        {"at once past a busy queue", open, gold, std::nullopt},
        {"at once short of gold", open, changed(gold, [](ResearchPayment& m) { m.gold = 6; }), NoGold},
        {"at once in a tree that has no such way", alliance, gold, RequirementsUnmet},
    };
    // Taken together, the cases put the level limit before the requirements, and the requirements,
    // the membership and the post before the queue, which comes before the resources. Gold offered
    // in the alliance's tree is refused as unmet requirements although it covers the price.
    for (const auto& [name, ask, payment, refusal] : cases) {
        EXPECT_EQ(unaffordedResearch(ask, payment), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
