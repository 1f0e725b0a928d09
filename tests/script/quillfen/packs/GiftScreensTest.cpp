/*
 * Drives the gift and pack screens through a test client that stands in for the server: a test
 * creates a module, pushes answers, taps widgets by path and reads back what is shown or sent. The
 * order of these steps is part of what is tested, since an answer may come before the first show,
 * after a tap, or with no request waiting. settle() or a wait follows a push before the screen is
 * read.
 */
#include <optional>

#include <gmock/gmock.h>

#include "platform/widget/Button.h"
#include "platform/widget/ListView.h"
#include "platform/widget/LoadingBar.h"
#include "platform/widget/TextField.h"
#include "script/base/language/Lang.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Activity.h"
#include "script/network/client2server/Gift.h"
#include "script/network/server2client/Activity.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Gift.h"
#include "script/quillfen/packs/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct GiftScreensTest : testing::Test, test::TestClient {
    // A path that shows nothing, or shows something other than a list, counts as 0 rows, so 0
    // means either an empty list or none.
    [[nodiscard]] std::size_t rowsOf(std::string_view list) const {
        const auto* found = dynamic_cast<ListView*>(shown(list));
        return found ? found->itemCount() : 0;
    }
};

TEST_F(GiftScreensTest, TheTiersAreDrawnEvenWhenTheTotalComesBeforeTheFirstShow) {
    l_command->createModule(modules::Packs_Total);
    // Pushed before the first settle(), so the total is there before the screen has been shown
    // once.
    server.push(GC_GET_RECHARGE_INFO, {.totalStone = 650, .totalRewards = "10000001"});
    settle();
    wait(1);
    EXPECT_EQ(rowsOf("Packs_Total/ListView_1"), 5U);
    const auto* bar = dynamic_cast<LoadingBar*>(shown("Packs_Total/LoadingBar_1"));
    ASSERT_TRUE(bar);
    // 650 passes the first of five tiers by 350, and the second lies 700 above the first. One full
    // share and half of the next make 1.5 of 5, which is 30 percent.
    EXPECT_DOUBLE_EQ(bar->percent(), 100.0 * (1 + 350.0 / 700) / 5);
}

TEST_F(GiftScreensTest, OnlyTheAnsweredPeriodsDaysAreListed) {
    l_command->createModule(modules::Pack_Continuity);
    settle();
    EXPECT_EQ(rowsOf("Pack_Continuity/Packs_listView"), 7U) << "the first period, before any answer";
    // Period 2 has no days in the rules, so the seven rows of the first period must go, and day
    // 1000 cannot match a row that could be claimed.
    server.push(GC_GET_PAYMENT_ACTIVE_INFO, {.currentPeriod = 2, .alreadyOpenDays = 1000});
    settle();
    EXPECT_EQ(rowsOf("Pack_Continuity/Packs_listView"), 0U);
    tap("Pack_Continuity/Button_6");
    EXPECT_TRUE(server.sent(CG_GET_DAYS_ACTIVE_REWARD).empty()) << "no day of the period is today";
}

TEST_F(GiftScreensTest, TheDailyClaimIsLitOnlyWhileSomethingIsLeftToClaim) {
    l_command->createModule(modules::Pack_Continuity);
    settle();
    // A cast of a null pointer gives null, so a button that is missing or of another type reads as
    // unlit. Both brightness and touch are required, as a bright button that ignores taps would
    // not count.
    const auto lit = [this] {
        const Node* claim = shown("Pack_Continuity/Button_6");
        const auto* button = dynamic_cast<const Button*>(claim);
        return button && button->bright() && button->touchable();
    };
    EXPECT_FALSE(lit()) << "before the answer";
    // A maxRewardGet of 1 lights the button whatever the day or flag, as {1, 9, 2} shows with a
    // day outside the seven. With 0 or 2 it takes a flag of exactly 1 on a day of the period: {0,
    // 4, 1} is lit, {0, 9, 1} is not. The last row shows that a negative value lights nothing.
    const struct {
        int maxRewardGet;
        int today;
        std::optional<int> flag;
        bool lit;
    } cases[] = {{1, 4, std::nullopt, true}, {1, 9, 2, true},  {0, 4, 1, true},  {2, 4, 1, true},
                 {0, 4, 2, false},           {2, 4, 2, false}, {0, 4, 0, false}, {0, 4, std::nullopt, false},
                 {0, 9, 1, false},           {0, 4, 3, false}, {-1, 4, 7, false}};
    for (const auto& each : cases) {
        GetPaymentActiveInfoBackMessage info{
            .currentPeriod = 1, .alreadyOpenDays = each.today, .maxRewardGet = each.maxRewardGet};
        // Without a flag the reward list stays empty, which is a different case from an entry
        // whose flag is 0.
        if (each.flag)
            info.userRewardsFignList.push_back({.dataRewardId = each.today, .activeFign = *each.flag});
        server.push(GC_GET_PAYMENT_ACTIVE_INFO, info);
        settle();
        // The -9 in the failure text marks a row that has no flag, since no row uses it as one.
        EXPECT_EQ(lit(), each.lit) << each.maxRewardGet << " " << each.today << " " << each.flag.value_or(-9);
    }
}

TEST_F(GiftScreensTest, EveryRefusalOfTheDailyClaimIsTold) {
    // A result with no code at all names none.
    allowMissing(R"(text field {0}, given empty, in "That did not work (code {0}).")");
    l_command->createModule(modules::Pack_Continuity);
    settle();
    // Day 4 with flag 1 lights the claim, so the taps below have a button that can be pressed.
    server.push(GC_GET_PAYMENT_ACTIVE_INFO, {.currentPeriod = 1,
                                             .alreadyOpenDays = 4,
                                             .userRewardsFignList = {{.dataRewardId = 4, .activeFign = 1}}});
    settle();
    // Only 2 and 6 have texts of their own here. The other codes, among them the largest 32-bit
    // int, an empty one and one that is no number, fall back to the general text with the code put
    // in as it came.
    const struct {
        std::string code;
        std::string shown;
    } cases[] = {{"2", l_lang->getClientText("ACTIVITY_STATE_2")},
                 {"6", l_lang->getClientText("ACTIVITY_STATE_6")},
                 {"-1", l_lang->getClientText("RESULT_WITHOUT_TEXT", "-1")},
                 {"0", l_lang->getClientText("RESULT_WITHOUT_TEXT", "0")},
                 {"987", l_lang->getClientText("RESULT_WITHOUT_TEXT", "987")},
                 {"2147483647", l_lang->getClientText("RESULT_WITHOUT_TEXT", "2147483647")},
                 {"", l_lang->getClientText("RESULT_WITHOUT_TEXT", "")},
                 {"abc", l_lang->getClientText("RESULT_WITHOUT_TEXT", "abc")}};
    for (const auto& each : cases) {
        // Each code answers a tap of its own, because a result is matched to a claim that is
        // waiting.
        tap("Pack_Continuity/Button_6");
        server.push(GC_COMMON_RESULT_MSG, {CG_GET_DAYS_ACTIVE_REWARD.id, each.code});
        frames(2);
        EXPECT_TRUE(sees(each.shown)) << each.code;
        wait(3);
    }
}

TEST_F(GiftScreensTest, EachClaimOfASevenDayGiftHearsItsOwnAnswer) {
    // The status is pushed before the module is created, so the screen opens with two days to
    // draw.
    server.push(GC_RE_SEVENDAY_GIFTS_LIST, {"11"});
    l_command->createModule(modules::Packs_Seven);
    settle();
    ASSERT_TRUE(shown("Packs_Seven/PacksSeven_Item2[1]/Button_2"));
    tap("Packs_Seven/PacksSeven_Item2[1]/Button_2");
    // The refusal uses up the waiting claim. The success pushed below therefore finds nobody
    // listening and must not open the reward panel.
    server.push(GC_COMMON_RESULT_MSG, {CG_GET_GIFT.id, "2"});
    settle();
    EXPECT_TRUE(shown("Packs_Seven")) << "a refusal leaves the screen open";
    EXPECT_FALSE(shown("Receive"));
    server.push(GC_COMMON_RESULT_MSG, {CG_GET_GIFT.id, "1"});
    settle();
    EXPECT_FALSE(shown("Receive")) << "no claim is waiting";
}

TEST_F(GiftScreensTest, AGiftCodeIsSentWithoutTheSpacesAroundItAndOnlyZeroClosesThePanel) {
    l_command->createModule(modules::Packs_Activation);
    settle();
    // The field is still empty at this tap, so nothing may be sent.
    tap("Packs_Activation/Button_tj");
    EXPECT_TRUE(server.sent(CG_USE_GIFTCODE).empty());
    auto* field = dynamic_cast<TextField*>(shown("Packs_Activation/TextField_1"));
    ASSERT_TRUE(field);
    // More than its layout lets the field take: what a screen could still put in a request itself.
    field->setMaxLength(std::nullopt);
    // The text is too long for one request, so the tap must send nothing and tell the player
    // instead of failing silently.
    field->setText(std::string(40000, 'x'));
    tap("Packs_Activation/Button_tj");
    EXPECT_TRUE(server.sent(CG_USE_GIFTCODE).empty()) << "no frame carries it";
    EXPECT_TRUE(sees(l_lang->getClientText("MESSAGE_TOO_LONG")));
    field->setText("  ");
    tap("Packs_Activation/Button_tj");
    EXPECT_TRUE(server.sent(CG_USE_GIFTCODE).empty()) << "spaces alone are no code";
    field->setText(" QUILL-7 \t");
    tap("Packs_Activation/Button_tj");
    // Exactly one request also proves that the four taps together sent nothing but this code. The
    // check stops the test before the index below could read an empty list.
    ASSERT_EQ(server.sent(CG_USE_GIFTCODE).size(), 1U);
    EXPECT_EQ(server.sent(CG_USE_GIFTCODE)[0].giftcode, "QUILL-7") << "as pasted, with the spaces around it";
    server.push(GC_COMMON_RESULT_MSG, {CG_USE_GIFTCODE.id, "1"});
    settle();
    EXPECT_TRUE(shown("Packs_Activation"));
    // A result of 1 left the panel open, so the same code can be sent again, and this time the 0
    // closes it.
    tap("Packs_Activation/Button_tj");
    server.push(GC_COMMON_RESULT_MSG, {CG_USE_GIFTCODE.id, "0"});
    settle();
    EXPECT_FALSE(shown("Packs_Activation"));
}

}  // namespace
}  // namespace qf
