/*
 * Checks the models behind the gift screens without opening them: progress and card states, menu
 * entries, chest contents, recharge days and seven-day gifts. Plain functions are called with
 * literal values, while tests that need the rules or the profile use the client fixture and feed
 * the gift store by pushing answers. The expected ids and counts come from the rules data, so a
 * change there can break these tests with the code unchanged.
 */
#include <gmock/gmock.h>

#include "script/base/language/Lang.h"
#include "script/network/server2client/Gift.h"
#include "script/quillfen/activity/model/ActivityMenu.h"
#include "script/quillfen/packs/model/ChestItems.h"
#include "script/quillfen/packs/model/GiftCards.h"
#include "script/quillfen/packs/model/RechargeDays.h"
#include "script/quillfen/packs/model/SevenDays.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Gift.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct GiftsTest : testing::Test, test::TestClient {};

TEST(GiftCards, TheBarGivesEachTierAnEqualShareAndFillsTheFirstOneAbove) {
    const std::vector<double> tiers{100, 300, 600};
    // Three tiers give a third of the bar each, whatever their distance. A total of 200 fills the
    // first third and half of the way from 100 to 300, so 1/3 + 1/6 is 50 percent. Totals beyond
    // either end are held at 0 and 100.
    const struct {
        double total;
        double percent;
    } cases[] = {{0, 0}, {50, 100.0 / 6}, {100, 100.0 / 3}, {200, 50}, {600, 100}, {1e18, 100}, {-500, 0}};
    for (const auto& each : cases) {
        EXPECT_DOUBLE_EQ(totalBarPercent(tiers, each.total), each.percent) << each.total;
    }
    // With no tiers there is nothing left to reach, so the bar is full even at a total of 0.
    EXPECT_EQ(totalBarPercent({}, 0), 100);
    // Two tiers give halves of 50 percent, and 50 of 100 fills half of the first. The second has a
    // width of 0, which must not end in a division by zero.
    EXPECT_EQ(totalBarPercent({100, 100}, 50), 25) << "a tier no higher than the one before fills nothing";
}

TEST(GiftCards, ATierIsDarkAboveTheTotalAndReceivedOnceItsIdIsListed) {
    // The tier's value comes first and the total second: 500 is out of reach at 300, while a total
    // equal to the value is enough.
    EXPECT_EQ(tierCardState(500, 300, "", "10000001"), CardState::Dark);
    EXPECT_EQ(tierCardState(300, 300, "", "10000001"), CardState::Bright);
    // Received ids arrive joined without a separator, here two of eight digits, and the second one
    // must still be found.
    EXPECT_EQ(tierCardState(300, 300, "1000000110000002", "10000002"), CardState::Received);
    EXPECT_EQ(tierCardState(300, 300, "anything", "10000002"), CardState::Bright);
    EXPECT_EQ(giftCardState(0), CardState::Dark);
    EXPECT_EQ(giftCardState(1), CardState::Bright);
    // Only 0 and 1 have meanings of their own; other flags, even negative ones, count as received.
    for (const int flag : {2, 3, -1})
        EXPECT_EQ(giftCardState(flag), CardState::Received) << flag;
}

TEST(ActivityMenu, ListsFiveEntriesAndNeverTheWelfarePackage) {
    EXPECT_THAT(menuEntries(false), ElementsAre(ActivityType::Type1, ActivityType::Type2, ActivityType::Type4,
                                                ActivityType::Type5, ActivityType::Type6));
    // With true the first three entries drop out and the rest keep their order.
    EXPECT_THAT(menuEntries(true), ElementsAre(ActivityType::Type5, ActivityType::Type6));
}

TEST_F(GiftsTest, TheGiftStoreJoinsTheListWithItsRulesAndForgetsItOnClear) {
    // Null means that no answer has come yet, which differs from the empty list that an empty
    // answer leaves further down.
    EXPECT_FALSE(l_profile->gift->getGalaxyGiftList());
    // Five entries with one id twice and out of order, so four gifts must remain, sorted by id.
    server.push(GC_REQUEST_GALAXY_GIFT_LIST, {{{.giftId = 1104, .flag = 1},
                                               {.giftId = 999, .flag = 7},
                                               {.giftId = 1101, .flag = 0},
                                               {.giftId = 1101, .flag = 2},
                                               {.giftId = 1116}}});
    const auto& gifts = *l_profile->gift->getGalaxyGiftList();
    ASSERT_EQ(gifts.size(), 4U);
    EXPECT_EQ(gifts.begin()->first, 999) << "in order of ids";
    EXPECT_EQ(gifts.at(1101)->flag, 2) << "the later entry of an id wins";
    EXPECT_EQ(gifts.at(1104)->itemId, 404003);
    EXPECT_EQ(gifts.at(1104)->desc, l_lang->getClientText("GIFT_CANGET_COND_1", 1));
    EXPECT_EQ(gifts.at(999)->itemId, 0) << "a gift without rules";
    EXPECT_EQ(gifts.at(999)->desc, l_lang->getClientText("GIFT_CANGET_COND_0", 0));
    EXPECT_FALSE(gifts.at(1116)->desc) << "the package waits for nothing";
    EXPECT_THAT(chestItems(gifts.at(999)->effectId), IsEmpty());

    server.push(GC_REQUEST_GALAXY_GIFT_LIST, {});
    // The list is fetched again, because the gifts reference was taken before this second answer.
    EXPECT_THAT(*l_profile->gift->getGalaxyGiftList(), IsEmpty());
    l_profile->clear();
    EXPECT_FALSE(l_profile->gift->getGalaxyGiftList());
}

TEST_F(GiftsTest, TheTiersComeInOrderOfTheirKeysAsNumbers) {
    // Ordering keys as text would put 10 before 9, so they are compared as numbers.
    const auto& tiers = l_profile->gift->getTotalRewards();
    ASSERT_EQ(tiers.size(), 5U) << "the first-purchase row is no tier";
    EXPECT_EQ(tiers.front()->id, "10000001");
    EXPECT_EQ(tiers.back()->recharget_value, 12000);
    // Equal addresses show that the second call hands out the same list and does not build a new
    // one.
    EXPECT_EQ(&l_profile->gift->getTotalRewards(), &tiers) << "read once";
    EXPECT_EQ(l_profile->gift->getWelfarePackage().itemId, 404006);
}

TEST_F(GiftsTest, AChestListsItsSlotsInOrderWithNamesAndIcons) {
    const auto items = chestItems(404003);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].itemId, 403051);
    EXPECT_EQ(items[0].num, 2);
    EXPECT_FALSE(items[0].name.empty());
    EXPECT_FALSE(items[0].icon.empty());
    EXPECT_THAT(chestItems(0), IsEmpty());
}

TEST_F(GiftsTest, TheDaysOfTheAnsweredPeriodComeLastFirstWithTheirStates) {
    // Day 3 is listed twice to see which entry wins, and day 6 carries a flag that has no special
    // meaning.
    GetPaymentActiveInfoBackMessage info{
        .currentPeriod = 1,
        .alreadyOpenDays = 4,
        .userRewardsFignList = {{2, 1}, {4, 1}, {5, 1}, {3, 1}, {3, 2}, {6, 9}}};
    const auto days = rechargeDays(info);
    ASSERT_EQ(days.size(), 7U);
    EXPECT_EQ(days.front().day, 7);
    EXPECT_EQ(days.back().day, 1);
    std::vector<int> states;
    for (const auto& day : days)
        states.push_back(day.state);
    // Day 7 and day 1 have no entry and get 0, and day 6 keeps its 9. Days 5 and 4 keep their 1,
    // but day 2 lies before today, so its unclaimed 1 becomes 3. Day 3 takes the later entry, 2.
    EXPECT_THAT(states, ElementsAre(0, 9, 1, 1, 2, 3, 0)) << "days 7 to 1";
    EXPECT_EQ(todaysReward(info), 4);

    // Today must be one of the period's days: 9 is past the seventh, and 0 is before the first.
    info.alreadyOpenDays = 9;
    EXPECT_FALSE(todaysReward(info));
    info.alreadyOpenDays = 0;
    EXPECT_FALSE(todaysReward(info));
    EXPECT_FALSE(todaysReward(defaultActiveInfo()));
    info.currentPeriod = 2;
    EXPECT_THAT(rechargeDays(info), IsEmpty()) << "a period that the rules lack lists nothing";
}

TEST_F(GiftsTest, EachCharacterOfTheStatusIsADayAsFarAsThereAreGifts) {
    // Ten characters but only seven gifts, so the last three are dropped. The position gives the
    // id, 1001 for the first, and an unknown character such as x is kept as the status.
    const auto days = sevenDays("21x0000002");
    ASSERT_EQ(days.size(), 7U);
    EXPECT_EQ(days[0].giftID, 1001);
    EXPECT_EQ(days[2].status, 'x');
    EXPECT_EQ(days[6].giftID, 1007);
    EXPECT_EQ(sevenDayChest(1003).size(), 3U);
    EXPECT_EQ(sevenDays(std::string(30'000, '1')).size(), 7U);
    // A status shorter than the gifts lists only the days it names.
    EXPECT_EQ(sevenDays("12").size(), 2U);
    EXPECT_THAT(sevenDays(""), IsEmpty());
}

}  // namespace
}  // namespace qf
