/*
 * Checks which reason, if any, stops a fuel order. An amount of zero or less is refused first,
 * then a payment that falls short, and last an amount above the limit. The two amount checks share
 * the answer BadAmount, so cases with two faults at once are what tell their places apart.
 */
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "script/rules/fuel/Refinery.h"
#include "tests/support/Changed.h"

namespace qf {
namespace {

// The refinery's screen dims its queue button by this rule, and the server refuses a fuel order by it.
TEST(Refining, AnAmountOfNoneThenThePaymentThenTheLimitRefuseAnOrder) {
    // Everything needed is held exactly, 100 of 100, so taking one away from any resource makes
    // the order too poor.
    const RefiningOrder fair{
        .amount = 10,
        .limit = 200,
        .payment = {.queueFree = true, .held = {100, 100, 100, 100}, .need = {100, 100, 100, 100}}};
    // The limit itself is allowed: 200 of 200 passes and 201 does not. With a limit of 0 even an
    // amount of 1 is refused, but an unpaid order over that limit still answers TooPoor.
    const std::tuple<const char*, RefiningOrder, std::optional<RefiningResult>> cases[] = {
        {"a free queue and all that is held", fair, std::nullopt},
        {"one short of the third", changed(fair, [](RefiningOrder& o) { o.payment.held[2] = 99; }),
         RefiningResult::TooPoor},
        {"the queue busy, before the resources",
         changed(fair, [](RefiningOrder& o) { o.payment.queueFree = false, o.payment.held = {}; }),
         RefiningResult::QueueBusy},
        {"at once the gold, whatever the queue and the resources",
         changed(fair,
                 [](RefiningOrder& o) {
                     // Replaces the whole payment, so the free queue and the resources of the fair
                     // order do not carry over and only 50 gold against a price of 50 can let it
                     // pass.
                     o.payment = {.atOnce = true, .held = {}, .need = {}, .gold = 50, .price = 50};
                 }),
         std::nullopt},
        {"at once a gold short",
         changed(fair, [](RefiningOrder& o) { o.payment = {.atOnce = true, .gold = 49, .price = 50}; }),
         RefiningResult::TooLittleGold},
        {"none, though nothing is paid",
         changed(fair, [](RefiningOrder& o) { o.amount = 0, o.payment.queueFree = false; }),
         RefiningResult::BadAmount},
        {"below none", changed(fair, [](RefiningOrder& o) { o.amount = -5; }), RefiningResult::BadAmount},
        {"all that one order holds", changed(fair, [](RefiningOrder& o) { o.amount = 200; }), std::nullopt},
        {"past it, once paid for", changed(fair, [](RefiningOrder& o) { o.amount = 201; }),
         RefiningResult::BadAmount},
        {"past it and unpaid: the resources first, as the screen dims its button by them",
         changed(fair, [](RefiningOrder& o) { o.limit = 0, o.payment.held[0] = 0; }),
         RefiningResult::TooPoor},
        {"no plant that sets a limit", changed(fair, [](RefiningOrder& o) { o.amount = 1, o.limit = 0; }),
         RefiningResult::BadAmount},
    };
    for (const auto& [name, order, refusal] : cases) {
        // An EXPECT lets the remaining cases run after one has failed, and the name tells which it
        // was.
        EXPECT_EQ(unaffordedRefining(order), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
