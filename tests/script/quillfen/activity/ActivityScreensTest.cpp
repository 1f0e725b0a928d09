/*
 * Opens the activity screens in a test client and checks what they show and send for ordinary, odd
 * and forged server answers. `open` creates a module and hands back its logic, on which a test
 * calls click handlers or answer handlers directly; other answers travel through the fake server's
 * `push`. Results are read from the view's widgets, from list rows through `rowOf`, and from the
 * requests the server received. Frames are run in between where a list, an alert or a request
 * needs time to come through.
 */
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Activity.h"
#include "script/network/server2client/Activity.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/Packsios_itemControl.h"
#include "script/quillfen/activity/logic/PacksFit_ios1Logic.h"
#include "script/quillfen/activity/logic/PacksInv_iosLogic.h"
#include "script/quillfen/activity/logic/PacksPlunder_ios1Logic.h"
#include "script/quillfen/activity/logic/PacksPlunder_itemLogic.h"
#include "script/quillfen/activity/logic/Packscopy_ios1Logic.h"
#include "script/quillfen/activity/logic/Turntable_InfoLogic.h"
#include "script/quillfen/activity/logic/Turntable_RankItem1Logic.h"
#include "script/quillfen/activity/logic/Turntable_RankLogic.h"
#include "script/quillfen/activity/model/ActivityRefusals.h"
#include "script/quillfen/packs/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// `Logic` comes first so that a caller names it while `Screen` is deduced from the argument. It
// must be the logic class that the screen creates, as the result of `getLogic` is dereferenced
// unchecked.
template <class Logic, class Screen>
Logic& open(test::TestClient& game, Screen screen) {
    l_command->createModule(screen);
    // Lets the opening finish before the logic is looked up and its view is used.
    game.settle();
    return *l_command->getLogic<Logic>(screen);
}

/// The control of a list's row, whether the list wraps it or not.
template <class Control>
Control& rowOf(const ListView& list, std::size_t index) {
    // The index is not checked here, so tests assert the item count before they ask for a row.
    Node& item = *list.items()[index];
    // An unwrapped row carries the control itself; a wrapped one carries it on its first child,
    // which is tried next. Failures throw, so that a wrong row ends the test instead of giving a
    // null reference.
    if (auto* control = dynamic_cast<Control*>(item.controller())) return *control;
    if (item.children().empty()) throw std::runtime_error("an empty row");
    auto* control = dynamic_cast<Control*>(item.children()[0]->controller());
    if (!control) throw std::runtime_error("not a row of that kind");
    return *control;
}

bool anyBoxLit(const Turntable_InfoLogic& wheel) {
    for (Button* box : wheel.view->all_box()) {
        if (box->highlighted()) return true;
    }
    return false;
}

// Prize indexes 0, 9 and -1 belong to no box although the result is a success, and result 2 is a
// refusal. All four must end alike: light out, button enabled, counter unmoved.
TEST(LotteryWheelScreen, AnAnswerWithoutABoxOrARefusalEndsTheLightAndFreesTheSpin) {
    const struct {
        DoLotteryBackMessage answer;
        const char* toast;
    } cases[] = {{{.result = 1, .prizeIndex = 0}, nullptr},
                 {{.result = 1, .prizeIndex = 9}, nullptr},
                 {{.result = 1, .prizeIndex = -1}, nullptr},
                 {{.result = 2}, "You do not have enough diamonds to spin."}};
    for (const auto& each : cases) {
        test::TestClient game;
        auto& wheel = open<Turntable_InfoLogic>(game, modules::Turntable_Info);
        wheel.onButton_36Click();
        game.settle();
        // Confirming the alert starts the spin; a second later the button is locked and a box is
        // lit.
        game.tap("AlertPanel/button_confirm");
        game.wait(1);
        EXPECT_FALSE(wheel.view->Button_36->enabled());
        EXPECT_TRUE(anyBoxLit(wheel));
        // Taken while the light runs, to show afterwards that the counter was neither advanced nor
        // reset by the answer.
        const int counter = wheel.spinState().startIndex;
        game.server.push(GC_DO_LOTTERY, each.answer);
        game.frames(2);
        EXPECT_TRUE(wheel.view->Button_36->enabled()) << each.answer.prizeIndex;
        EXPECT_FALSE(anyBoxLit(wheel));
        // Time for a leftover step of the light to show itself by lighting a box again.
        game.wait(2);
        EXPECT_FALSE(anyBoxLit(wheel)) << "the light has ended";
        EXPECT_EQ(wheel.spinState().startIndex, counter) << "the counter stays where it was";
        if (each.toast) {
            EXPECT_TRUE(game.sees(each.toast));
        }
    }
}

TEST(LotteryWheelScreen, WithoutAnAnswerTheLightRunsOnUntilThePanelCloses) {
    test::TestClient game;
    auto& wheel = open<Turntable_InfoLogic>(game, modules::Turntable_Info);
    wheel.onButton_36Click();
    game.settle();
    game.tap("AlertPanel/button_confirm");
    game.wait(20);
    EXPECT_TRUE(anyBoxLit(wheel));
    // The speed has settled at this value after 20 s; the tolerance allows for floating-point
    // steps.
    EXPECT_NEAR(wheel.spinState().speed, 0.06, 1e-9);
    EXPECT_FALSE(wheel.view->Button_36->enabled());
    l_command->destoryModule(modules::Turntable_Info);
    // Runs on after the panel is gone, so that a light step still scheduled would act on a
    // destroyed view here.
    game.wait(2);
    EXPECT_EQ(l_command->getModuleByName(modules::Turntable_Info.name), nullptr);
}

TEST(LotteryRankingScreen, EveryEntryGetsItsRowWithItsPlaceAndPrizeWhateverTheServerSends) {
    test::TestClient game;
    auto& ranking = open<Turntable_RankLogic>(game, modules::Turntable_Rank);
    const std::string longName(5000, 'n');
    // Calls the handler directly with a rank that has its own picture, one of two digits, zero, a
    // negative one and one of ten digits.
    ranking.updateLottery({.lotteryBeanId = 1,
                           .rankList = {{.rank = 2, .score = 90, .roleName = "[Ada]", .leagueShort = "LNT"},
                                        {.rank = 12, .score = 50, .roleName = longName},
                                        {.rank = 0, .score = 0, .roleName = "Zero"},
                                        {.rank = -1, .score = -1, .roleName = "Below"},
                                        {.rank = 1'000'000'000, .score = 1, .roleName = "Far"}}});
    // Lottery 77 has no brackets, yet its entry is added to the five rows before it, which makes
    // six.
    ranking.updateLottery({.lotteryBeanId = 77, .rankList = {{.rank = 1, .score = 5, .roleName = "Other"}}});
    game.frames(2);
    ListView& list = *ranking.view->ListView;
    ASSERT_EQ(list.itemCount(), 6U) << "answers add to the rows listed";
    // The return type is spelled out because a deduced one would drop the reference and copy the
    // control.
    const auto row = [&](std::size_t index) -> Turntable_RankItem1Control& {
        return rowOf<Turntable_RankItem1Control>(list, index);
    };
    EXPECT_EQ(row(0).name->text(), "[LNT][Ada]");
    EXPECT_EQ(row(0).Image_29->image(), "image/panel/zhuanpanpaihangbang_no2.png");
    // Rank 2 has a picture that already shows the place, so no digits are put on it; rank 12 gets
    // the plain picture and one child per digit.
    EXPECT_TRUE(row(0).Image_29->children().empty());
    // The second bracket's chest, of six items.
    EXPECT_EQ(row(0).ListView->itemCount(), 6U);
    EXPECT_EQ(row(1).Image_29->image(), "image/panel/zhuanpanpaihangbang_no.png");
    ASSERT_EQ(row(1).Image_29->children().size(), 2U);
    // The first digit on its place, the second against it.
    const Node& tens = *row(1).Image_29->children()[0];
    // Position plus half the width is the digit's centre, which must lie at 65; the next digit
    // then starts at the right edge of this one.
    EXPECT_DOUBLE_EQ(tens.position().x + tens.size().width / 2, 65);
    EXPECT_DOUBLE_EQ(row(1).Image_29->children()[1]->position().x, tens.position().x + tens.size().width);
    EXPECT_EQ(row(1).name->text(), longName);
    EXPECT_EQ(row(2).Image_29->image(), "image/panel/zhuanpanpaihangbang_no.png");
    // Rank -1 ends with a single child, while 1'000'000'000 has ten digits and gets ten.
    EXPECT_EQ(row(3).Image_29->children().size(), 1U);
    EXPECT_EQ(row(4).Image_29->children().size(), 10U);
    EXPECT_EQ(row(4).ListView->itemCount(), 0U) << "beyond the last bracket";
    EXPECT_EQ(row(5).ListView->itemCount(), 0U) << "a lottery without brackets";
}

TEST(LuckyCatScreen, LevelsOutsideTheRulesSendNothingAndOnlyTabledCodesHaveTexts) {
    test::TestClient game;
    auto& cat = open<PacksInv_iosLogic>(game, modules::PacksInv_ios);
    // Pressed before any level is known. This press and the two below must send nothing, which the
    // one check on the sent requests covers for all three.
    cat.onButton_touziClick();
    game.server.push(GC_GET_LUCKY_CAT_ACTIVE_INFO, {.curLev = -1});
    EXPECT_TRUE(cat.view->node_1->visible());
    EXPECT_FALSE(cat.view->node_2->visible());
    cat.onButton_touziClick();
    // Each answer is to a look-up of its own.
    cat.requestMsg();
    game.server.push(GC_GET_LUCKY_CAT_ACTIVE_INFO, {.curLev = 9});
    EXPECT_FALSE(cat.view->node_1->visible());
    EXPECT_TRUE(cat.view->node_2->visible());
    cat.requestMsg();
    // One more than this does not fit an int, so the next level must not be found by a plain
    // addition that overflows.
    game.server.push(GC_GET_LUCKY_CAT_ACTIVE_INFO, {.curLev = std::numeric_limits<int>::max()});
    EXPECT_TRUE(cat.view->node_2->visible()) << "a forged level at the end of an int is past the last";
    cat.onButton_touziClick();
    game.frames(2);
    EXPECT_TRUE(game.server.sent(CG_PLAY_LUCKY_CAT).empty());

    cat.requestMsg();
    game.server.push(GC_GET_LUCKY_CAT_ACTIVE_INFO, {.curLev = 3});
    EXPECT_EQ(cat.nextLevel(), 4);
    cat.onButton_touziClick();
    game.frames(2);
    ASSERT_EQ(game.server.sent(CG_PLAY_LUCKY_CAT).size(), 1U);
    // The request carries the level wanted, 4, not the level 3 already held.
    EXPECT_EQ(game.server.sent(CG_PLAY_LUCKY_CAT).at(0).curLev, 4);
    // A refusal names the request it answers and a code. Code 8 has a text, and the level on offer
    // stays 4.
    game.server.push(GC_COMMON_RESULT_MSG, {CG_PLAY_LUCKY_CAT.id, "8"});
    EXPECT_TRUE(game.sees("Your VIP level in force is too low for this level."));
    EXPECT_EQ(cat.nextLevel(), 4);

    cat.onButton_touziClick();
    game.server.push(GC_COMMON_RESULT_MSG, {CG_PLAY_LUCKY_CAT.id, "7"});
    // Codes 7 and 11 have no text and give an empty key, while 10 between them has one.
    EXPECT_EQ(activityStateKey(Refusal{CG_PLAY_LUCKY_CAT.id, "7"}), "");
    EXPECT_EQ(activityStateKey(Refusal{CG_PLAY_LUCKY_CAT.id, "11"}), "");
    EXPECT_EQ(activityStateKey(Refusal{CG_PLAY_LUCKY_CAT.id, "10"}), "ACTIVITY_STATE_10");

    cat.onButton_touziClick();
    // The level in this answer is the one just reached, so the next on offer is 5.
    game.server.push(GC_PLAY_LUCKY_CAT, {.getStoneNum = 150, .curLev = 4});
    EXPECT_TRUE(game.sees("The lucky cat paid back 150 diamonds!"));
    EXPECT_EQ(cat.nextLevel(), 5);
}

TEST(StarPlunderScreen, TiersInOrderAndAGrantTurnsEveryRowOfItsTierClaimed) {
    test::TestClient game;
    auto& plunder = open<PacksPlunder_ios1Logic>(game, modules::PacksPlunder_ios1);
    // The rows arrive out of order: tier 2 comes twice, tier 77 is in no rule, and the states 0, 1
    // and 2 all occur. Sorted, the ids are 10, 21, 22 and 30, which are rows 0 to 3 below.
    GetStarPlunderBackMessage info{.starPlunderList = {{.id = 30, .rewardId = 3, .rewardStatus = 0},
                                                       {.id = 21, .rewardId = 2, .rewardStatus = 1},
                                                       {.id = 99, .rewardId = 77, .rewardStatus = 1},
                                                       {.id = 22, .rewardId = 2, .rewardStatus = 1},
                                                       {.id = 10, .rewardId = 1, .rewardStatus = 2}}};
    // Adds 2000 more tiers without a rule, so four rows must remain out of 2005.
    for (int tier = 1'000; tier < 3'000; ++tier)
        info.starPlunderList.push_back({.id = tier, .rewardId = tier, .rewardStatus = 1});
    game.server.push(GC_GET_STAR_PLUNDER_ACTIVE_INFO, info);
    game.frames(2);
    ListView& list = *plunder.view->ListView_2;
    ASSERT_EQ(list.itemCount(), 4U) << "only the tiers that the rules list";
    const auto row = [&](std::size_t index) -> PacksPlunder_itemControl& {
        return rowOf<PacksPlunder_itemControl>(list, index);
    };
    EXPECT_EQ(row(0).Text_3->text(), "10000");
    // State 2 shows `Button_1` in place of `Button_2`; state 1 enables `Button_2`, and state 0
    // leaves it disabled.
    EXPECT_TRUE(row(0).Button_1->visible());
    EXPECT_FALSE(row(0).Button_2->visible());
    EXPECT_TRUE(row(1).Button_2->enabled());
    EXPECT_FALSE(row(3).Button_2->enabled()) << "not reached";
    EXPECT_FALSE(row(3).ProjectNode_22->node().visible()) << "a slot without a count";

    // A grant of no tier, or of one without a rule, opens no `Receive` panel and leaves the
    // claimable rows as they were.
    for (const int nothing : {0, 77}) {
        game.server.push(GC_GET_STAR_PLUNDER_ACTIVE_REWARD, {.rewardId = nothing});
        EXPECT_EQ(l_command->getModuleByName(modules::Receive.name), nullptr) << nothing;
    }
    EXPECT_TRUE(row(1).Button_2->visible());
    game.server.push(GC_GET_STAR_PLUNDER_ACTIVE_REWARD, {.rewardId = 2});
    game.frames(2);
    // Rows 1 and 2 are the ids 21 and 22. The grant names their shared tier and not an id, so both
    // must change.
    for (const std::size_t claimed : {1U, 2U}) {
        EXPECT_FALSE(row(claimed).Button_2->visible());
        EXPECT_TRUE(row(claimed).Button_1->visible());
    }
    EXPECT_NE(l_command->getModuleByName(modules::Receive.name), nullptr);
}

TEST(RankingScreens, ShowTheStandingOfEveryRankTheServerSends) {
    // Place 50 is the last that counts as ranked. Rank 0 gets words instead of a number, and -1
    // passes as ranked because it is not 0 and not beyond 50.
    const struct {
        int rank;
        bool ranked;
        const char* text;
    } power[] = {{0, false, "Not ranked"}, {50, true, "50"}, {51, false, "51"}, {-1, true, "-1"}};
    for (const auto& each : power) {
        test::TestClient game;
        auto& screen = open<PacksFit_ios1Logic>(game, modules::PacksFit_ios1);
        screen.showItem({.curRank = each.rank});
        EXPECT_EQ(screen.view->Image_10->visible(), each.ranked) << each.rank;
        // Together with the line above, this demands that exactly one of the two images is
        // visible.
        EXPECT_NE(screen.view->Image_49->visible(), each.ranked) << each.rank;
        EXPECT_EQ(screen.view->Text_24->text(), each.text);
        EXPECT_EQ(screen.view->Text_55->text(), each.text);
        EXPECT_EQ(screen.view->ListView_2->itemCount(), 5U);
    }
    test::TestClient game;
    auto& battle = open<Packscopy_ios1Logic>(game, modules::Packscopy_ios1);
    EXPECT_EQ(battle.view->ListView_3->itemCount(), 5U) << "listed before any answer";
    // In this ranking 1000 means no rank just as 0 does, unlike the power ranking, which shows 51
    // as a number but has no such upper marker among its cases.
    for (const int rank : {0, 1000}) {
        battle.getBattlerInfo({.curRank = rank});
        EXPECT_EQ(battle.view->Text_226->text(), "Not ranked");
        EXPECT_FALSE(battle.view->node_1->node().visible());
    }
    // The same screen goes from hidden to shown and back to hidden, so each answer has to set the
    // node both ways and cannot rely on its first state.
    battle.getBattlerInfo({.curRank = 50, .curStar = 18});
    EXPECT_EQ(battle.view->Text_226->text(), "50");
    EXPECT_TRUE(battle.view->node_1->node().visible());
    battle.getBattlerInfo({.curRank = 51});
    EXPECT_EQ(battle.view->Text_226->text(), "51");
    EXPECT_FALSE(battle.view->node_1->node().visible());
}

}  // namespace
}  // namespace qf
