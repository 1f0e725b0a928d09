/*
 * Checks the arithmetic and the refusals of the alliance's economy: donations, purchases that the
 * alliance pays for, prices and the daily sign-in. The small functions are tried at the ends of
 * their integer types, where a plain sum or product would overflow. The two refusal rules get
 * tables in which a case may break several conditions, to show which one answers.
 */
#include <array>
#include <limits>
#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "script/rules/union/Economy.h"
#include "tests/support/Changed.h"
#include "tests/support/InlineSheets.h"

namespace qf {
namespace {

constexpr Long kMax = std::numeric_limits<Long>::max();

// The result is the smaller of the level's cap and what the city holds, but never below 0, so a
// debt of 40 or a cap of -1 gives 0 and not a negative donation.
TEST(Economy, ADonationCarriesNoMoreThanTheLevelAllowsOrTheCityHolds) {
    EXPECT_EQ(donationCap(8000, 120'000), 8000);
    EXPECT_EQ(donationCap(8000, 950), 950);
    EXPECT_EQ(donationCap(8000, 0), 0);
    EXPECT_EQ(donationCap(8000, -40), 0);
    EXPECT_EQ(donationCap(-1, 500), 0);
    EXPECT_EQ(donationCap(kMax, kMax), kMax);
}

TEST(Economy, TheDayCountIsNeverBelowNoneAndAVipOfNoneReadsTheFirstRow) {
    EXPECT_EQ(donationsLeft(10, 4), 6);
    EXPECT_EQ(donationsLeft(3, 5), 0);
    // The true difference is about twice what an int holds, so the subtraction must not be done in
    // plain int; the result stops at the largest int.
    EXPECT_EQ(donationsLeft(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(vipRowOf(0), 1);
    EXPECT_EQ(vipRowOf(-3), 1);
    EXPECT_EQ(vipRowOf(6), 6);
}

// The screen's count and the server's refusal read the day's limit by this one rule.
TEST(Donation, TheDaysLimitIsTheVipLevelsRowAndARoleWithoutVipReadsTheFirst) {
    test::InlineSheets sheets;
    // Rows are parted by # and cells by @, and the first row names the columns: VIP 1 may donate 2
    // times, VIP 3 5 times and VIP 10 12 times.
    sheets.add("VIP_vip_privilege", "id@vip_effect_value10#1@2#3@5#10@12");
    const auto& levels = l_cfg2profile->vIP_vip_privilege;
    const std::pair<int, int> cases[] = {{3, 5}, {10, 12}, {1, 2}, {0, 2}, {-1, 2}};
    for (const auto& [level, limit] : cases)
        EXPECT_EQ(donationsPerDay(levels, level), limit) << "VIP " << level;
}

TEST(Economy, TheAlliancePaysForAsManyAsItsScarcestResourceAllows) {
    // 1000 pays for 10 at 100, for 3 at 300 and for 20 at 50, and the smallest counts. The need of
    // 0 has to be passed over, as it cannot be divided by.
    EXPECT_EQ(mostPaidFor({1000, 1000, 1000, 1000}, {100, 300, 0, 50}), 3);
    // A debt in a needed resource gives 0, not a negative count.
    EXPECT_EQ(mostPaidFor({1000, 1000, 1000, -5}, {100, 300, 0, 50}), 0);
    // A need of 0 or below sets no limit, and a good that needs nothing is held to what a purchase can carry.
    EXPECT_EQ(mostPaidFor({0, 0, 0, 0}, {0, 0, 0, 0}), kMostOnWire);
    // The one real need would allow kMax, so the limit on a purchase has to hold here as well.
    EXPECT_EQ(mostPaidFor({kMax, kMax, kMax, kMax}, {1, 0, -2, 0}), kMostOnWire);
}

// The alliance shop's pop-up and the server refuse a purchase for the alliance by this one rule.
TEST(AlliancePurchase, ACountOfNoneComesFirstAndOnlyTheResourcesThatTheGoodNeedsLimitIt) {
    // Two of the good take 600 of the third resource, so 599 is one short. The fourth is not
    // needed, and a debt there must not refuse the purchase.
    const std::array<Long, 4> needs{500, 500, 300, 0};
    const std::tuple<const char*, AlliancePurchase, std::optional<BuyShopItemResult>> cases[] = {
        {"all that is held pays for it",
         {.count = 2, .held = {1000, 1000, 600, 0}, .needs = needs},
         std::nullopt},
        {"one short of the third",
         {.count = 2, .held = {1000, 1000, 599, 0}, .needs = needs},
         BuyShopItemResult::StockTooLow},
        {"a debt in a resource that the good needs none of",
         {.count = 2, .held = {1000, 1000, 600, -40}, .needs = needs},
         std::nullopt},
        {"a debt in one that it needs",
         {.count = 1, .held = {-1, 1000, 600, 0}, .needs = needs},
         BuyShopItemResult::StockTooLow},
        {"a need below none costs nothing",
         {.count = 3, .held = {1500, 1500, 900, -7}, .needs = {500, 500, 300, -2}},
         std::nullopt},
        {"none, whatever is held",
         {.count = 0, .held = {kMax, kMax, kMax, kMax}, .needs = needs},
         BuyShopItemResult::BadCount},
        {"below none", {.count = -3, .held = {}, .needs = needs}, BuyShopItemResult::BadCount},
        {"a good that needs nothing, up to what a purchase carries",
         {.count = kMostOnWire, .held = {}, .needs = {}},
         std::nullopt},
        {"past what a purchase carries",
         {.count = kMostOnWire + 1, .held = {}, .needs = {}},
         BuyShopItemResult::BadCount},
        {"a count whose cost passes the end of sixty-four bits",
         {.count = kMostOnWire, .held = {kMax, kMax, kMax, kMax}, .needs = {kMax, 1, 1, 1}},
         BuyShopItemResult::StockTooLow},
    };
    // The last case needs kMostOnWire times kMax, which no Long can hold. A wrapped product could
    // look affordable, while dividing what is held by the need gives 1, clearly less than the
    // count.
    for (const auto& [name, purchase, refusal] : cases) {
        EXPECT_EQ(unaffordedForAlliance(purchase), refusal) << name;
    }
}

TEST(Economy, PricesOfNothingCountAsOneAndTotalsStopAtTheEndOfSixtyFourBits) {
    EXPECT_EQ(unitPrice(0), 1);
    EXPECT_EQ(unitPrice(-30), 1);
    EXPECT_EQ(unitPrice(300), 300);
    EXPECT_EQ(totalOf(7, 300), 2100);
    // The product would overflow, so it stops at kMax; a wrapped total could turn negative and
    // pass as cheap.
    EXPECT_EQ(totalOf(kMostOnWire, kMax), kMax);
    EXPECT_EQ(totalOf(0, kMax), 0);
}

TEST(Economy, TheSignInGoesRoundTheSevenDays) {
    // The day is the remainder by 7, plus one: 23 leaves 2 and gives day 3. C++ leaves a negative
    // remainder for a negative number, so -1 needs 7 added: -1 becomes 6 and gives day 7. Adding
    // the one before taking the remainder would overflow at the largest int.
    const std::pair<int, int> days[] = {{0, 1},
                                        {1, 2},
                                        {6, 7},
                                        {7, 1},
                                        {13, 7},
                                        {14, 1},
                                        {23, 3},
                                        {-1, 7},
                                        {-2, 6},
                                        {std::numeric_limits<int>::max(), 2},
                                        {std::numeric_limits<int>::min(), 6}};
    for (const auto& [signNum, day] : days)
        EXPECT_EQ(dayToClaim(signNum), day) << signNum;
}

// The donation screen and the server both refuse by this one rule.
TEST(Donation, TheFirstUnmetConditionRefusesTheDonation) {
    // Every limit is met exactly: one donation is left, and 100 equals both the cap and the stock.
    // The other stocks are 0, so an amount of 101 there breaks cap and stock together and shows
    // that the cap is checked first, while 1 breaks only the stock.
    const Donation fair{.dailyLimit = 3,
                        .made = 2,
                        .amounts = {100, 0, 0, 0},
                        .caps = {100, 100, 100, 100},
                        .stock = {100, 0, 0, 0}};
    const std::tuple<const char*, Donation, std::optional<EconomyResult>> cases[] = {
        {"the day's last, at the cap and the stock", fair, std::nullopt},
        {"one past the day's, though nothing is chosen",
         changed(fair, [](Donation& d) { d.made = 3, d.amounts = {}; }), EconomyResult::NoDonationsLeft},
        {"nothing chosen", changed(fair, [](Donation& d) { d.amounts = {}; }), EconomyResult::NothingChosen},
        {"over the cap, before the stock", changed(fair, [](Donation& d) { d.amounts[1] = 101; }),
         EconomyResult::OverCap},
        {"below nothing", changed(fair, [](Donation& d) { d.amounts[2] = -1; }), EconomyResult::OverCap},
        {"more than the city holds", changed(fair, [](Donation& d) { d.amounts[1] = 1; }),
         EconomyResult::CityTooPoor},
    };
    // The day's count comes before an empty choice, and that before the amounts. A negative amount
    // is refused as over the cap, so it cannot pass as less than the stock.
    for (const auto& [name, donation, refusal] : cases) {
        EXPECT_EQ(unaffordedDonation(donation), refusal) << name;
    }
}

}  // namespace
}  // namespace qf
