/*
 * Exercises the economy of an alliance: donations, level-ups, both kinds of shop purchase and the
 * daily sign-in. ask() sends a request and returns its result code as a number, which the tests
 * compare with the enums of three rule sets. The effects are then read from the league state or
 * from messages that the server sent along. Some tests first write to that state through league()
 * to set up a post, a level or a new alliance.
 */
#include <limits>

#include <gmock/gmock.h>

#include "script/network/client2server/City.h"
#include "script/network/client2server/League.h"
#include "script/rules/shop/ShopCodes.h"
#include "script/rules/union/Economy.h"
#include "script/rules/union/League.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/handlers/League.h"

namespace qf::sandbox {
namespace {

/// The veteran, who leads an alliance of level 4 that holds the stock for level 5.
class SandboxEconomy : public test::VeteranSandbox {
protected:
    // The default message serves requests without fields, such as the sign-in. A plain int is
    // returned because the codes belong to different enums; std::stoi throws if the result is no
    // number.
    template <class Message, auto... Answers>
    int ask(Request<Message, Answers...> request, const Message& message = {}) {
        client.send(request, message);
        return std::stoi(client.last(GC_COMMON_RESULT_MSG).result);
    }

    LeagueState& league() { return player.state<LeagueState>(); }
};

TEST_F(SandboxEconomy, ADonationKeepsToTheLevelsCapAndRaisesTheStockAndTheDaysCount) {
    const Long before = league().info.resourceA;
    // One above the cap of 8,000 is refused. A negative amount gets the same code, even beside a
    // valid one.
    EXPECT_EQ(ask(CG_LEAGUECONTRIBUTE, {.resourceA = 8001}), toInt(EconomyResult::OverCap));
    EXPECT_EQ(ask(CG_LEAGUECONTRIBUTE, {.resourceA = -5, .resourceB = 100}), toInt(EconomyResult::OverCap));
    EXPECT_EQ(ask(CG_LEAGUECONTRIBUTE, {}), toInt(EconomyResult::NothingChosen));
    EXPECT_EQ(ask(CG_LEAGUECONTRIBUTE, {.resourceA = 8000}), toInt(LeagueResult::Done));
    // The stock rose by the accepted 8,000 alone, and the day's count stands at 1, so the refused
    // donations left no trace.
    EXPECT_EQ(league().info.resourceA, before + 8000);
    EXPECT_EQ(client.last(GC_UPDALEAGUECONTRIBUTETIMES).contributeTimes, 1);
}

TEST_F(SandboxEconomy, TheLevelUpPaysTheNextRowAndStopsAtTheTop) {
    EXPECT_EQ(ask(CG_LEAGUELEVELUP, {.leagueId = league().info.leagueId}), toInt(LeagueResult::Done));
    EXPECT_EQ(client.last(GC_GETLEAGUEINFO).leagueLevel, 5);
    // The step to level 5 costs 1,000,000 of the 1,240,000 held, which leaves 240,000.
    EXPECT_EQ(league().info.resourceA, 1'240'000 - 1'000'000);
    EXPECT_EQ(ask(CG_LEAGUELEVELUP, {.leagueId = league().info.leagueId}), toInt(LeagueResult::TopLevel));
}

// A forged level at the end of an int has no next level, as the level-up screen says, and no overflow.
TEST_F(SandboxEconomy, ALevelAtTheEndOfAnIntIsTheTop) {
    league().info.leagueLevel = std::numeric_limits<int>::max();
    EXPECT_EQ(ask(CG_LEAGUELEVELUP, {.leagueId = league().info.leagueId}), toInt(LeagueResult::TopLevel));
    EXPECT_EQ(league().info.leagueLevel, std::numeric_limits<int>::max());
}

TEST_F(SandboxEconomy, ANewAllianceLacksTheStockForItsSecondLevel) {
    // This replaces the whole record: fields not named fall back to their defaults, so the
    // veteran's stock is gone.
    league().info = {.isHaveLeague = 1, .leagueId = 850, .leagueLevel = 1};
    EXPECT_EQ(ask(CG_LEAGUELEVELUP, {.leagueId = 850}), toInt(EconomyResult::StockTooLow));
    EXPECT_EQ(league().info.leagueLevel, 1);
}

TEST_F(SandboxEconomy, OnlyTheLeadersBuyForTheAllianceAndEachPurchaseStocksTheGood) {
    client.send(CG_GET_LEAGUE_SHOP);
    const int left = client.last(GC_GET_LEAGUE_SHOP).shopList.front().remainNum;
    EXPECT_EQ(ask(CG_BUYLEAGUEITEM, {.shopItemId = 3001, .num = 2}), toInt(BuyShopItemResult::Bought));
    client.send(CG_GET_LEAGUE_SHOP);
    EXPECT_EQ(client.last(GC_GET_LEAGUE_SHOP).shopList.front().remainNum, left + 2);
    // The post is lowered in the state itself, so the same good is now refused for the buyer's
    // rank.
    league().membership.leagueJob = toInt(JobType::MILITARY);
    EXPECT_EQ(ask(CG_BUYLEAGUEITEM, {.shopItemId = 3001, .num = 1}), toInt(BuyShopItemResult::NotAllowed));
}

TEST_F(SandboxEconomy, MedalsBuyNoMoreThanIsLeftNorAGoodAboveTheLevel) {
    EXPECT_EQ(ask(CG_BUYSHOPITEM, {.shopItemId = 3003, .num = 1}), toInt(BuyShopItemResult::SoldOut));
    EXPECT_EQ(ask(CG_BUYSHOPITEM, {.shopItemId = 3008, .num = 1}), toInt(BuyShopItemResult::LevelTooLow));
    EXPECT_EQ(ask(CG_BUYSHOPITEM, {.shopItemId = 3001, .num = 2}), toInt(BuyShopItemResult::Bought));
    // Two of the good cost 100 medals apiece; the two refusals before it cost none.
    EXPECT_EQ(league().info.roleMedel, 5400 - 200);
}

TEST_F(SandboxEconomy, TheSignInIsOnceADay) {
    EXPECT_EQ(ask(CG_LEAGUESIGN), toInt(LeagueResult::Done));
    EXPECT_EQ(client.last(GC_GETROLELEAGUEINFO).signNum, 24);
    EXPECT_EQ(client.last(GC_GETROLELEAGUEINFO).isSignAble, 0);
    EXPECT_EQ(ask(CG_LEAGUESIGN), toInt(EconomyResult::SignedAlready));
}

}  // namespace
}  // namespace qf::sandbox
