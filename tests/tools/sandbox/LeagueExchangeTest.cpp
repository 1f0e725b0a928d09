/*
 * Covers the exchange, where an alliance spends its pay on ships and flagships. Each test compares
 * the pay before and after with what the answer or the stock list shows. Refusals here are told by
 * the absence of an answer of the purchase's type, not by a result code.
 */
#include <gmock/gmock.h>

#include "script/network/client2server/League.h"
#include "script/network/client2server/LeagueWar.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/handlers/League.h"

namespace qf::sandbox {
namespace {

constexpr int kHeldCorvette = 60601;
constexpr int kFlagship = 4011;

/// The veteran's alliance, which holds 40 of its first corvette design and 86,000 in pay.
class SandboxExchange : public test::VeteranSandbox {
protected:
    // Asks the server on each call, so the figure includes whatever was spent since the last one.
    Long pay() {
        client.send(CG_GETLEAGUEINFO);
        return client.last(GC_GETLEAGUEINFO).leaguePay;
    }
};

TEST_F(SandboxExchange, ShipsCostTheirPowerTenTimesEachAndJoinTheStock) {
    const Long before = pay();
    client.send(CG_LEAGUESHIPDISCOUNT, {.shipId = kHeldCorvette, .discountNum = 1});
    EXPECT_EQ(client.last(GC_LEAGUESHIPDISCOUNT).soldierNum, 41);
    const Long one = before - pay();
    // A price of zero would satisfy the checks below without proving anything.
    ASSERT_GT(one, 0);
    EXPECT_EQ(one % 10, 0);
    client.send(CG_LEAGUESHIPDISCOUNT, {.shipId = kHeldCorvette, .discountNum = 2});
    EXPECT_EQ(client.last(GC_LEAGUESHIPDISCOUNT).soldierNum, 43);
    // Measured from the same starting pay: one ship and then two more cost three times the price
    // of one, and the stock goes from 40 to 41 to 43.
    EXPECT_EQ(before - pay(), 3 * one);
    client.send(CG_LEAGUESOLDIER_LIST, {.tableType = 6});
    const auto stock = client.last(GC_LEAGUESOLDIER_LIST).leagueSoldierList;
    ASSERT_FALSE(stock.empty());
    EXPECT_EQ(stock[0].soldierNum, 43);
}

TEST_F(SandboxExchange, WhatThePayDoesNotCoverOrNoDesignOfTheAllianceIsRefusedWithNothingTaken) {
    const Long before = pay();
    // More than the pay covers, none, a negative number, and a design the alliance lacks with a
    // valid number.
    for (const LeagueShipDiscountMessage& request :
         {LeagueShipDiscountMessage{kHeldCorvette, 1'000'000}, LeagueShipDiscountMessage{kHeldCorvette, 0},
          LeagueShipDiscountMessage{kHeldCorvette, -5}, LeagueShipDiscountMessage{1, 1}}) {
        client.send(CG_LEAGUESHIPDISCOUNT, request);
        EXPECT_THAT(client.received(GC_LEAGUESHIPDISCOUNT), testing::IsEmpty()) << request.discountNum;
    }
    EXPECT_EQ(pay(), before);
}

TEST_F(SandboxExchange, AFlagshipIsBoughtOneAtATimeAndTheWholeListComesBack) {
    // The list request and the purchase are answered by the same message, so their sizes can be
    // compared directly.
    client.send(CG_GETLEAGUEHERS);
    const std::size_t held = client.last(GC_LEAGUEHERODISCOUNT).heroList.size();
    const Long before = pay();
    client.send(CG_LEAGUEHERODISCOUNT, {.heroId = kFlagship});
    EXPECT_EQ(client.last(GC_LEAGUEHERODISCOUNT).heroList.size(), held + 1);
    EXPECT_LT(pay(), before);
}

}  // namespace
}  // namespace qf::sandbox
