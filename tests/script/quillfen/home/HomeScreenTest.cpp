/*
 * Tests the home screen by pushing server messages and tapping buttons, then reading texts, button
 * positions, sounds and the requests sent back. The fixture puts up the bottom bar, the top bar
 * and the main panel before any message is pushed, so each test starts from stores it fills
 * itself. Values pass from a message into the stores and from there to the panels, which is why a
 * panel built anew can show them without another reply. Two settings menu tests build their own
 * client instead, because platform and channel are chosen when the client is made.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/MissingContent.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "platform/widget/TextHolder.h"
#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "script/game/StoreHooks.h"
#include "script/network/client2server/Activity.h"
#include "script/network/client2server/Chat.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/Mail.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/Chat.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Friend.h"
#include "script/network/server2client/Gift.h"
#include "script/network/server2client/Mail.h"
#include "script/network/server2client/Mission.h"
#include "script/network/server2client/Notice.h"
#include "script/network/server2client/Queue.h"
#include "script/network/server2client/Role.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/mail/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Chat.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Common.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

class HomeScreen : public testing::Test, public test::TestClient {
protected:
    HomeScreen() {
        l_command->createModule(modules::HomeBottom);
        l_command->createModule(modules::HomeTop);
        l_command->createModule(modules::HomeMain);
        settle();
    }

    // Matches the end of the path, so a sound is found whatever folder it is in. The count runs
    // from the start of the test, not from the last call.
    [[nodiscard]] long timesHeard(std::string_view sound) const {
        return std::ranges::count_if(audio.effects,
                                     [sound](const auto& each) { return each.path.ends_with(sound); });
    }

    // Compares with the text looked up under the key, so the tests do not depend on the wording in
    // the table.
    [[nodiscard]] bool toastSays(std::string_view key) const {
        return textOf("tips/label_text") == l_lang->getClientText(key);
    }

    /// The slot of the right-hand column in which the button rests.
    [[nodiscard]] double slotOf(std::string_view button) const {
        // Slot 0 lies at y 591 and each further slot 100 lower, so y 491 gives 1. A button caught
        // between two slots gives a fraction and fails a comparison with a whole slot.
        return (591 - shown(button)->position().y) / 100;
    }
};

TEST_F(HomeScreen, OpensOnEmptyStoresAndFillsAsRepliesCome) {
    EXPECT_EQ(l_global->HOME_TOP_HEIGHT, 156);
    EXPECT_EQ(l_global->HOME_BOTTOM_HEIGHT, 163);
    EXPECT_EQ(l_global->MAIN_PANEL_HEIGHT, 798);
    EXPECT_EQ(textOf("Task_Info"), l_lang->getClientText("NOT_RECOMMEND_TASK"));
    for (const char* name : {"codebtn", "timepacks", "turntable", "Button_help", "Button_13", "AttackNode",
                             "Image_RedPoint", "help_RedPoint", "Image_GiftPoint", "Marquee"}) {
        EXPECT_FALSE(shown(name)) << name;
    }

    server.push(GC_GETCITYINFO, {.galaxyId = 1450, .resourceA = 156400, .fuel = 70});
    server.push(GC_GET_VIP_INFO, {.vipLv = 10, .vipEndTime = 0});
    server.push(GC_LIST_COUNT_TO_CLIENT, {5});
    server.push(GC_REQUEST_LEAGUE_GIFT_LIST, {.giftList = {{.id = 1, .giftId = 1101}}});
    server.push(GC_NEWMAILTIPS, {.tip = 1, .newMailNum = 99});
    EXPECT_EQ(textOf("Text_resource1"), "156.4k");
    EXPECT_EQ(textOf("Text_fuel"), "70");
    // Help_Num and help_num are two labels that differ only in case, and one message has to fill
    // both.
    EXPECT_EQ(textOf("Help_Num"), "5");
    EXPECT_EQ(textOf("help_num"), "5");
    EXPECT_EQ(textOf("label_num"), "99");
    EXPECT_TRUE(shown("Image_GiftPoint"));

    // With tip at 0 the red point goes although the message still counts 4 new mails, and the
    // sound is not played a second time.
    server.push(GC_NEWMAILTIPS, {.tip = 0, .newMailNum = 4});
    EXPECT_FALSE(shown("Image_RedPoint"));
    EXPECT_EQ(timesHeard(sounds::kNewMail), 1);
}

TEST_F(HomeScreen, ABarBuiltAnewShowsWhatTheStoresHoldBeforeTheServerAnswers) {
    server.push(GC_GETCITYINFO, {.galaxyId = 1450, .resourceA = 156400, .fuel = 70});
    server.push(GC_GET_VIP_INFO, {.vipLv = 10, .vipEndTime = 0});
    server.push(GC_ROLEINFO_SEND, {.roleId = 7, .gold = 12500, .stone = 12500, .fightPower = 16585});
    // Nothing is pushed after this, so whatever the new bar shows comes from the stores. The
    // resource is shortened to 156.4k, while gold and power are written out in full.
    l_command->createModule(modules::HomeTop, HomeTopArgs{HomeTopArgs::kWorldViews});
    frames();
    EXPECT_EQ(textOf("Text_resource1"), "156.4k");
    EXPECT_EQ(textOf("Text_fuel"), "70");
    EXPECT_EQ(textOf("Text_gold"), "12500");
    EXPECT_EQ(textOf("Text_power"), "16585");
    ASSERT_TRUE(shown("Image_vipLevel"));
}

TEST_F(HomeScreen, TheChatBadgeCountsUnreadLinesWhateverTheFreeLinesLeft) {
    // Only a line marked as coming from someone else is pushed, so the badge stands at 1. The free
    // line count arrives in a message of its own and must leave the badge alone, even at -1 or the
    // largest int.
    server.push(GC_UPDATECHAT, {{.isSelf = kChatFromOther}, toInt(ChatType::Private)});
    ASSERT_EQ(textOf("Text_10"), "1");
    for (const int free : {987, -1, 0, std::numeric_limits<int>::max()}) {
        server.push(GC_UPDATE_ROLEI_CHATCOUNT, {.freeChatNum = free});
        EXPECT_EQ(textOf("Text_10"), "1") << free;
    }
}

TEST_F(HomeScreen, AnAmountFollowsItsFloatWhichMayOutliveTheBar) {
    server.push(GC_GETCITYINFO, {.galaxyId = 1450, .resourceA = 1200});
    server.push(GC_UPDATERES, {.resType = 0, .resNum = 900});
    // The float shows the difference, 900 - 1200 = -300, while the label still holds the old
    // amount. The label changes only when the float has finished, between 1 and 1.3 seconds after
    // the message.
    wait(1);
    EXPECT_EQ(textOf("wenzi/Text_1"), "-300");
    EXPECT_EQ(textOf("Text_resource1"), "1200");
    wait(0.3);
    EXPECT_EQ(textOf("Text_resource1"), "900");

    server.push(GC_UPDATERES, {.resType = 0, .resNum = 950});
    // The bar is rebuilt while the float is under way. The float has to run to its end and go away
    // without relying on the bar it was started for.
    l_command->createModule(modules::HomeTop, HomeTopArgs{HomeTopArgs::kWorldViews});
    wait(1);
    EXPECT_EQ(textOf("wenzi/Text_1"), "+50");
    wait(0.3);
    EXPECT_FALSE(shown("wenzi"));
}

TEST_F(HomeScreen, AFloatIsCoveredByTheScreensOpenedOverTheBar) {
    server.push(GC_GETCITYINFO, {.galaxyId = 1450, .resourceA = 1200});
    l_command->createModule(modules::MailPanel);
    // The change comes after the mailbox was opened, so a float merely added at the end of the
    // layer would lie on top of the mailbox.
    server.push(GC_UPDATERES, {.resType = 0, .resNum = 900});
    wait(1);

    const Node* floating = shown("wenzi");
    ASSERT_NE(floating, nullptr);
    const Node& mailbox = l_command->getModuleByName(modules::MailPanel)->node();
    const Node& bar = l_command->getModuleByName(modules::HomeTop)->node();
    // Comparing indices means something only among children of one parent, so this has to hold
    // first.
    ASSERT_EQ(floating->parent(), mailbox.parent());
    const auto layer = mailbox.parent()->children();
    const auto indexOf = [layer](const Node& node) {
        return std::ranges::find_if(layer, [&node](const auto& each) { return each.get() == &node; }) -
               layer.begin();
    };
    EXPECT_GT(indexOf(*floating), indexOf(bar));
    EXPECT_LT(indexOf(*floating), indexOf(mailbox));
}

TEST_F(HomeScreen, EveryResultButSuccessAndOneRefusalOfProductionSounds) {
    // Whether a code is an error depends on the request it answers: "5" is silent for making
    // soldiers but sounds for the mail request, and "1" is success for mail but a refusal for a
    // gift code.
    server.push(GC_COMMON_RESULT_MSG, {CG_NEWMAILTIPS.id, "1"});
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATE_SOLDIER.id, "5"});
    // A gift code is taken with 0, and refused with 1.
    server.push(GC_COMMON_RESULT_MSG, {CG_USE_GIFTCODE.id, "0"});
    EXPECT_EQ(timesHeard(sounds::kError), 0);
    server.push(GC_COMMON_RESULT_MSG, {CG_NEWMAILTIPS.id, "5"});
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATE_SOLDIER.id, "2"});
    server.push(GC_COMMON_RESULT_MSG, {CG_USE_GIFTCODE.id, "1"});
    EXPECT_EQ(timesHeard(sounds::kError), 3);
}

TEST_F(HomeScreen, AKickOutEndsTheGameEvenOnCancel) {
    server.push(GC_KICKSPERSON, {});
    settle();
    // The kick-out alone does not end the game. The exit is asked for when the alert is answered,
    // and cancelling counts as an answer.
    EXPECT_FALSE(device.exitRequested());
    tap("AlertPanel/button_cancel");
    EXPECT_TRUE(device.exitRequested());
}

TEST_F(HomeScreen, EachMailAnswerAddsAPollThatSlidingDoesNotStop) {
    server.push(GC_NEWMAILTIPS, {});
    server.push(GC_NEWMAILTIPS, {});
    l_framework->emit(g_signale_HIDE_HOME_BOTTOM);
    // Drops the requests made so far, so that the three counted below all fall within the wait,
    // after the bottom bar was told to hide.
    server.clearSent();
    wait(601);
    EXPECT_EQ(server.sent(CG_NEWMAILTIPS).size(), 3U);
}

TEST_F(HomeScreen, TheTickerFollowsOneChannelAndColoursItsSenders) {
    // The sender is put on a friend list of type 2, and that is what the red name is checked
    // against below.
    server.push(GC_GETFRIENDLIST, {.friType = 2, .list = {{.roleId = 7}}});
    server.push(GC_UPDATECHAT, {{.chatRoleId = 7, .chatRoleName = "Kesh", .content = "Yield"}, 1});
    server.push(GC_UPDATECHAT, {{.chatRoleName = "Ilsa", .content = "Alliance only"}, 2});
    // An empty history for channel 1 must not wipe the line already showing. Lines on channel 2,
    // or on 0 and 4, must not replace it either, whether they come singly or as a list.
    server.push(GC_GETCHATLIST, {.chatType = 1});
    for (const int nowhere : {0, 4}) {
        server.push(GC_UPDATECHAT, {{.chatRoleName = "Nemo", .content = "Of no channel"}, nowhere});
        server.push(GC_GETCHATLIST, {nowhere, {{.chatRoleName = "Nemo", .content = "Of no channel"}}});
    }
    EXPECT_EQ(textOf("label_ChatName"), "Kesh: ");
    EXPECT_EQ(textOf("noticeText"), "Yield");
    EXPECT_EQ(static_cast<Text*>(shown("label_ChatName"))->color(), (Color{255, 0, 0}));
}

TEST_F(HomeScreen, ThePushSettingsListOnlyTheKindsThatTheRulesName) {
    l_command->createModule(modules::Message_Inform);
    settle();
    GetAllMessagePushSwitchBackMessage answer{{{.messagePushType = 2, .status = 1}}};
    // Adds 2,000 kinds that no rule names, and kind 0 follows. Of the 2,002 entries only kind 2
    // may become a row.
    for (int unknown = 100; unknown < 2'100; ++unknown)
        answer.messagePushSwitchList.push_back({.messagePushType = unknown});
    answer.messagePushSwitchList.push_back({.messagePushType = 0});
    server.push(GC_GETALL_MESSAGEPUSHSWITCH, answer);
    settle();
    EXPECT_EQ(dynamic_cast<ListView&>(*shown("Message_Inform/listView_switches")).itemCount(), 1U);
    EXPECT_EQ(textOf("Message_Inform/Text_name"), "Scouted");
}

TEST_F(HomeScreen, RecommendsRewardsBeforeWorkAndMainMissionsBeforeDailyOnes) {
    struct Step {
        int misType;
        int missionId;
        int status;
        std::string_view recommended;
    };
    // The steps build on one another, so their order matters. At status 0 a type 2 mission beats
    // type 1, which beats type 3, and any mission at status 1 beats those at 0. When 5001 goes on
    // to status 2 it drops out, and 101, still at status 1, is recommended again.
    for (const Step& step : std::initializer_list<Step>{{3, 201, 0, "Calibrate the sensors"},
                                                        {1, 101, 0, "Steady growth"},
                                                        {2, 1005, 0, "Win a campaign battle"},
                                                        {2, 5001, 0, "Win a campaign battle"},
                                                        {3, 201, 1, "Calibrate the sensors"},
                                                        {1, 101, 1, "Steady growth"},
                                                        {2, 5001, 1, "Defeat 3 raider fleets"},
                                                        {2, 5001, 2, "Steady growth"}}) {
        // Sends an empty list just once for each type, before its first mission. Sent again at
        // 5001, it would come after 1005 had been added.
        if (step.status == 0 && step.missionId != 5001) server.push(GC_GET_MISSION_LIST, {step.misType});
        server.push(GC_MISSION_TRIGGER, {{step.missionId, "0", step.status}, step.misType});
        settle();
        EXPECT_EQ(textOf("Task_Info"), step.recommended) << step.missionId << " at " << step.status;
    }
}

TEST_F(HomeScreen, AScoutSoundsTheAlarmWithoutTheAttackWarning) {
    server.push(GC_GETDETECTMSG, {{{.msg = "scouted|1"}}});
    EXPECT_EQ(timesHeard(sounds::kAlarm), 1);
    EXPECT_FALSE(shown("AttackNode"));
    tap("Button_13");
    EXPECT_TRUE(toastSays("CG_RECONNOITRE_NO_QINGBAOZHAN"));
}

TEST_F(HomeScreen, TheRadarButtonOpensOnlyARadarThatStands) {
    constexpr int kRadar = toInt(BuildingType::Radar);
    constexpr int kRemoved = toInt(BuildingState::Removed);
    server.push(GC_GETBUILDING, {});
    // A radar is known here but removed, so it must not count as standing. The battle message that
    // follows brings up Button_13, which is hidden on empty stores.
    server.push(GC_BUILDINGUPDATE, {20, kRadar, 0, kRemoved});
    server.push(GC_GETBATTLEINFO, {.infoList = {{.ackRoleId = 905}}});
    tap("Button_13");
    EXPECT_TRUE(toastSays("CG_RECONNOITRE_NO_QINGBAOZHAN"));

    // The second radar stands on another plot, so the button has to find it by kind and pass over
    // the removed one. Its level 3 shows that the panel opened on the right building.
    server.push(GC_BUILDINGUPDATE, {19, kRadar, 3, toInt(BuildingState::Idle)});
    tap("Button_13");
    settle();
    EXPECT_EQ(textOf("BuildingPanel/level"), "Lv.3");
}

TEST_F(HomeScreen, ClosedActivitiesSaySo) {
    server.push(GC_GET_ACT_SWITCH, {{{.actType = 3, .onoff = 0}, {.actType = 6, .onoff = 0}}});
    tap("Button_recharge");
    EXPECT_TRUE(toastSays("CG_CHARGE_NO_OPEN"));
    // Both toasts are read under the same node name, so the first is given time to go before the
    // second is raised.
    wait(3);
    tap("Button_plunder");
    EXPECT_TRUE(toastSays("ACTIVITY_STATE_2"));
}

TEST_F(HomeScreen, TheColumnMakesRoomWheneverTheGiftButtonComesOrGoes) {
    constexpr Long kNow = 1'000'000;
    server.push(GC_RES_SERVER_TIME, {kNow});
    // Level code 11 lies past the last gift, so no button appears and the column keeps slot 0 for
    // the next button.
    server.push(GC_RE_ONLINE_GIFT, {.levelcode = 11});
    settle();
    EXPECT_FALSE(shown("timepacks"));

    // The tenth gift falls due an hour after whattime. With the server's clock set to that same
    // moment, the countdown starts at 01:00:00.
    server.push(GC_RE_ONLINE_GIFT, {.levelcode = 10, .whattime = kNow});
    settle();
    EXPECT_EQ(textOf("timetext"), "01:00:00");
    EXPECT_EQ(slotOf("timepacks"), 0);
    EXPECT_EQ(slotOf("Activity"), 1);

    // Without a whattime the gift is due at once and can be tapped. Result "2" hands out nothing,
    // yet the button still has to go and the column close up.
    server.push(GC_RE_ONLINE_GIFT, {.levelcode = 1});
    tap("timepacks");
    server.push(GC_COMMON_RESULT_MSG, {CG_USE_ONLINE_GIFT.id, "2"});
    settle();
    EXPECT_FALSE(shown("timepacks"));
    EXPECT_EQ(slotOf("Activity"), 0);

    // The next one is due already, so that only the button's visibility changes.
    server.push(GC_RE_ONLINE_GIFT, {.levelcode = 2});
    settle();
    EXPECT_EQ(slotOf("Activity"), 1);

    // One of the two cards is not yet received, which brings up codebtn at the top and pushes the
    // others down. The slots are read without settling, so the move has to be done by the time the
    // push returns.
    server.push(GC_GET_MONTH_CARDS, {{{.cardType = 1, .isReceived = 1}, {.cardType = 2}}});
    EXPECT_EQ(slotOf("codebtn"), 0);
    EXPECT_EQ(slotOf("shop"), 4);
    server.push(GC_COMMON_RESULT_MSG, {CG_GET_RECHARGE_REWARD.id, "2"});
    EXPECT_TRUE(toastSays("CG_GET_REWARD_ALREADY"));
}

TEST_F(HomeScreen, TheNextGiftIsAskedForEvenIfTheScreenIsRebuiltUnderTheReward) {
    server.push(GC_RE_ONLINE_GIFT, {.levelcode = 1});
    server.push(GC_COMMON_RESULT_MSG, {CG_USE_ONLINE_GIFT.id, "1"});
    // The panel that received the result is destroyed while the reward is still open, so closing
    // the reward must not depend on that panel.
    l_command->destoryModule(modules::HomeMain);
    l_command->createModule(modules::HomeMain);
    settle();
    settle();
    // Taken after the rebuild, so that requests made by the new panel are not counted as the one
    // that closing the reward sends.
    const auto asked = server.sent(CG_GET_ONLINE_GIFT).size();
    tap("rewardCatcher");
    settle();
    EXPECT_EQ(server.sent(CG_GET_ONLINE_GIFT).size(), asked + 1);
}

TEST_F(HomeScreen, AClaimThatSucceedsHandsOutOnlyAGiftThatIsLeft) {
    using Limits = std::numeric_limits<int>;
    // Level codes 1 to 10 name gifts. Both neighbours, 0 and 11, are tried, and so are the
    // extremes of int, where adding or subtracting one before the range check would overflow.
    const struct {
        int levelcode;
        bool handedOut;
    } cases[]{{1, true},
              {10, true},
              {0, false},
              {11, false},
              {-1, false},
              {Limits::max(), false},
              {Limits::min(), false}};
    for (const auto& each : cases) {
        server.push(GC_RE_ONLINE_GIFT, {.levelcode = each.levelcode});
        server.push(GC_COMMON_RESULT_MSG, {CG_USE_ONLINE_GIFT.id, "1"});
        settle();
        EXPECT_EQ(shown("rewardCatcher") != nullptr, each.handedOut) << each.levelcode;
        // Closes the reward, so that the next case does not find the catcher of this one.
        if (shown("rewardCatcher")) tap("rewardCatcher");
        settle();
    }
}

TEST_F(HomeScreen, TheColumnStaysOutUntilItIsCalledBack) {
    l_framework->emit(g_signale_HIDE_HOME_RIGHT);
    // The switches may lay the column out afresh, but while it is hidden the buttons must stay at
    // x 700 and not slide back to 580.
    server.push(GC_GET_ACT_SWITCH, {});
    settle();
    EXPECT_EQ(shown("shop")->position().x, 700);
    l_framework->emit(g_signale_SHOW_HOME_RIGHT);
    settle();
    EXPECT_EQ(shown("shop")->position().x, 580);
}

TEST(SettingsMenu, OnVivoGoingBackAsksToQuitAndLoggingOutLeavesAtOnce) {
    test::TestClient game{Platform::Android, Channel::kVivo};
    Owner loginFeature;
    int loginScenes = 0;
    // Stands in for the login feature and counts how often the login scene is asked for.
    // Cancelling the question leaves the count at 0; logging out raises it to 1 without a question
    // and closes the menu.
    l_profile->login->showLoginScene = {&loginFeature, [&] { ++loginScenes; }};
    l_command->createModule(modules::More);
    game.settle();
    game.tap("Button_return");
    game.settle();
    EXPECT_EQ(dynamic_cast<TextHolder&>(*game.shown("label_text")).text(), "Leave the game?");
    game.tap("AlertPanel/button_cancel");
    game.settle();
    EXPECT_EQ(loginScenes, 0);

    game.tap("Button_logout");
    EXPECT_EQ(loginScenes, 1);
    EXPECT_FALSE(l_command->getModuleByName(modules::More));
}

TEST(SettingsMenu, HasNoGiftCodeOnIos) {
    test::TestClient game{Platform::Ios, ""};
    l_command->createModule(modules::More);
    game.settle();
    // Shows that the menu is really open, without which the absence of the code button would prove
    // nothing.
    EXPECT_TRUE(game.shown("Button_push"));
    EXPECT_FALSE(game.shown("Button_code"));
}

TEST_F(HomeScreen, AHostileServersVipLevelsNeitherFillTheLogNorAskForPictures) {
    // Level 3 has a picture, so its disappearance below comes from the levels and not from a bar
    // that shows none. The 500 unknown levels must not add a single entry to the list of absent
    // content.
    server.push(GC_GET_VIP_INFO, {.vipLv = 3, .vipEndTime = 0});
    EXPECT_TRUE(shown("Image_vipLevel"));
    const std::size_t before = l_missing->entries().size();
    for (int level = 100; level < 600; ++level)
        server.push(GC_GET_VIP_INFO, {.vipLv = level, .vipEndTime = 0});
    EXPECT_EQ(l_missing->entries().size(), before);
    EXPECT_FALSE(shown("Image_vipLevel"));
}

TEST_F(HomeScreen, ARequestTooLongForAFrameIsNotSentAndThePlayerIsTold) {
    struct Hooks : Owner {
    } hooks;
    // The hooks hang on an Owner local to this test, which has to live until the toast has been
    // read.
    installStoreHooks(hooks);
    l_msgSender->sendMessage(CG_SENDCHAT, {.chatType = 1, .content = std::string(40'000, 'a')});
    settle();
    EXPECT_TRUE(server.sent(CG_SENDCHAT).empty());
    EXPECT_TRUE(toastSays("MESSAGE_TOO_LONG"));
}

}  // namespace
}  // namespace qf
