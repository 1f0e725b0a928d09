/*
 * Tests the role store and its reporter from login to logout: the requests sent at the start, the
 * single updates and their signals, the clock, and the reports to the push service and the sales
 * channel. Server messages go in through the server of the fixture, while the platform's answers
 * come from a bridge whose results each case sets beforehand. Time is moved by hand, so retries
 * and the clock happen only while a case waits or skips.
 */
#include "platform/storage/Preferences.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/sdk/SdkManager.h"
#include "script/network/Requests.h"
#include "script/network/server2client/City.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/RoleReporter.h"
#include "script/stores/signal/Signal_Chat.h"
#include "script/stores/signal/Signal_Main.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct RoleStore : test::StoreTest {
    Profile_Role& role = *l_profile->role;
};

TEST_F(RoleStore, TheStartBurstLeavesInOrderInOneWrite) {
    server.push(GC_LOGIN_MESSAGE, {.act = 2});
    wait(0.3);

    // The requests are gathered and leave as one write, which is why the case waits before it
    // looks.
    EXPECT_EQ(server.sockets.link().sent.size(), 1);
    const int mail = CG_GETMAILLIST.id;
    const int templates = CG_GET_TEMPLATE_LIST.id;
    // The order is part of the check. Mail is asked for in four requests and ship templates in
    // five, the first of them for type 4, as checked below.
    EXPECT_THAT(server.sentIds(),
                ElementsAre(CG_GET_GUIDES.id, CG_ROLEINFO_REV.id, CG_GET_VIP_INFO.id, CG_GETCITYINFO.id,
                            CG_GETBUILDING.id, CG_GETTECHINFO.id, CG_GET_QUEUE_LIST.id, CG_GET_ITEM_LIST.id,
                            mail, mail, mail, mail, templates, templates, templates, templates, templates,
                            CG_GET_HERO_LIST.id, CG_GETLEAGUEINFO.id, CG_GET_ARMY_LIST.id, CG_GETBUFFLIST.id,
                            CG_GET_SERVER_TIME.id, CG_GET_ACT_SWITCH.id, CG_GET_SEVENDAY_GIFTS_LIST.id,
                            CG_GET_ONLINE_GIFT.id));
    EXPECT_EQ(server.sent(CG_GET_TEMPLATE_LIST).front().shipType, 4);
    EXPECT_EQ(server.sent(CG_GETMAILLIST).back().mailPageIndex, 4);
}

TEST_F(RoleStore, ANewRoleGetsOneBurstWhenItsInformationArrives) {
    // With the guide off, the burst leaves out the request for guides that otherwise comes first.
    l_guideModel->guideOpen = false;
    l_profile->login->setLoginResult(LoginEnum::STATE_CREATE);
    EXPECT_THAT(server.sentIds(), IsEmpty());

    server.push(GC_ROLEINFO_SEND, {});
    // A second copy of the role's information must not start the burst again.
    server.push(GC_ROLEINFO_SEND, {});
    EXPECT_EQ(server.sent(CG_GETCITYINFO).size(), 1);
    EXPECT_THAT(server.sent(CG_GET_GUIDES), IsEmpty());
}

TEST_F(RoleStore, UpdatesChangeTheirFieldAndGoldMirrorsStone) {
    server.push(GC_ROLEINFO_SEND, {.level = 3, .gold = 1, .stone = 50});
    test::Heard changes{g_signal_Update_Role_Data};
    test::Heard levels{g_signal_Update_Role_Level};
    test::Heard chats{g_signal_Chat_Count};
    test::Heard donations{g_signal_Contribute_Times};

    server.push(GC_UPDATE_ROLEINFO_EXP, {.exp = 9});
    // Experience changes its field in silence, unlike the updates that follow.
    EXPECT_THAT(changes.all, IsEmpty());
    server.push(GC_UPDATE_ROLEINFO_STONE, {.stone = 70});
    server.push(GC_UPDATE_ROLEINFO_GOLD, {.gold = 5});
    server.push(GC_UPDATE_ROLEINFO_LV, {.lv = 4});
    server.push(GC_UPDATE_ROLEI_CHATCOUNT, {.freeChatNum = 6});
    server.push(GC_UPDALEAGUECONTRIBUTETIMES, {.contributeTimes = 20});

    EXPECT_EQ(role.getRoleExp(), 9);
    EXPECT_EQ(role.getContributeTimes(), 20) << "whether or not the donation screen is open";
    EXPECT_EQ(donations.all.size(), 1);
    // The 70 comes from the stone update. The gold of 5 that arrived after it must not win.
    EXPECT_EQ(role.getRoleData().gold, 70);
    EXPECT_EQ(changes.all.size(), 3);
    // The signal carries the old level and the new one, so the old value has to be read before
    // it's overwritten.
    EXPECT_THAT(levels.all, ElementsAre(testing::FieldsAre(3, 4)));
    EXPECT_EQ(role.getRoleData().freeChatNum, 6);
    EXPECT_THAT(chats.all, IsEmpty()) << "the badge counts unread lines, not free ones";
    EXPECT_THAT(server.sentIds(), IsEmpty());
}

TEST_F(RoleStore, OneClockRunsByElapsedTimeAndSurvivesALogout) {
    server.push(GC_RES_SERVER_TIME, {.curTimestamp = 1'000'000});
    role.scheduleGlobal();
    // A second start must not add a second clock, which would count 0.8 seconds twice and reach
    // 1,001,600.
    role.scheduleGlobal();
    // One frame is taken off so that exactly 0.8 seconds pass in all, and 1,000,000 becomes
    // 1,000,800.
    skip(0.8 - Engine::kFrameSeconds);
    EXPECT_EQ(role.getCurTimestamp(), 1'000'800);

    l_profile->clear();
    skip(60 - Engine::kFrameSeconds);
    // The logout sets the time back to 0 but leaves the clock running, so 60 seconds later it
    // reads 60,000. Along the way it has asked the server for the time once.
    EXPECT_EQ(role.getCurTimestamp(), 60'000);
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GET_SERVER_TIME.id));
}

TEST_F(RoleStore, AnAbsurdServerTimeLeavesRoomToAddTo) {
    server.push(GC_RES_SERVER_TIME, {.curTimestamp = std::numeric_limits<Long>::max()});
    // Capped well below the largest Long, because adding a duration to that value would overflow,
    // which is undefined for signed numbers.
    EXPECT_EQ(role.getCurTimestamp(), kFirstOpaqueLong);
}

TEST_F(RoleStore, TheFirstSwitchOfAnActivityDecides) {
    EXPECT_FALSE(role.isOpenAct(ActType::LOTTERY));
    // Activity 1 is listed as open and then as closed, and the first entry counts. Activity 3
    // isn't listed at all, which means closed, as does having no list yet.
    server.push(GC_GET_ACT_SWITCH, {.switchList = {{1, 1}, {1, 0}, {2, 0}}});
    EXPECT_TRUE(role.isOpenAct(ActType::LOTTERY));
    EXPECT_FALSE(role.isOpenAct(ActType{2}));
    EXPECT_FALSE(role.isOpenAct(ActType{3}));
}

TEST_F(RoleStore, CheckGoldAsksOnlyWhenDiamondsFallShort) {
    server.push(GC_UPDATE_ROLEINFO_STONE, {.stone = 10});
    // Exactly enough is enough; the dialog comes only from 11 on.
    EXPECT_TRUE(role.checkGold(10));
    settle();
    EXPECT_FALSE(shown("label_text"));

    EXPECT_FALSE(role.checkGold(11));
    settle();
    EXPECT_THAT(textOf("label_text"), HasSubstr("diamonds"));
}

TEST_F(RoleStore, APortraitCannotNameAFileOutsideTheContentNorNone) {
    // Makes touxiang_ a real folder, so that a path can climb out of it: four steps up from
    // image/role/touxiang_ lead just outside the content, where secret.png lies. Without the
    // folder the path might fail to open for the wrong reason.
    addFile("image/role/touxiang_/x", "");
    folder.write("secret.png", "private");
    for (const std::string_view img : {"/../../../../secret", "", "a/b", "a\\b", "..", "../1"}) {
        EXPECT_EQ(rolePortraitPath(img), std::nullopt) << img;
    }
    EXPECT_EQ(rolePortraitPath("2"), "image/role/touxiang_2.png");
}

// Derives from Owner so that the fixture itself can own the callback, which is replaced here to
// record each binding as "id/token" instead of passing it on.
struct RoleReports : RoleStore, Owner {
    RoleReports() {
        l_profile->reporter->bindPushClientID = {
            this,
            [this](const std::string& id, const std::string& token) { bound.push_back(id + "/" + token); }};
    }

    std::vector<std::string> bound;
};

TEST_F(RoleReports, AnIncompletePushIdIsAskedForAgainOnIos) {
    device.platformName = Platform::Ios;
    l_preferences->setString("gcUserId", "ada");
    // The text holds the id and the token with a # between them. Here the token is empty, so on
    // iOS nothing may be bound yet.
    bridge.results["getGTClientID"].text = "client#";
    server.push(GC_ROLEINFO_SEND, {});
    EXPECT_THAT(bound, IsEmpty());
    EXPECT_EQ(bridge.iosCalls.back().arguments.at("userID"), "ada");

    bridge.results["getGTClientID"].text = "client#token";
    skip(5);
    // A second round shows that the retries end with the first complete answer; otherwise the
    // binding would be recorded twice.
    skip(5);
    EXPECT_THAT(bound, ElementsAre("client/token"));
}

TEST_F(RoleReports, AndroidRetriesThePushIdUnlessItIsADevelopmentInstall) {
    device.platformName = Platform::Android;
    // A development install must not ask the bridge even once, so this comes before the message
    // that would set it off.
    l_preferences->setString(kResVersionKey, kDevelopmentVersion);
    server.push(GC_ROLEINFO_SEND, {});
    EXPECT_THAT(bridge.androidCalls, IsEmpty());

    l_preferences->setString(kResVersionKey, "1.0.0.0");
    bridge.results["getGeTuiClientid"].error = BridgeError::Exception;
    server.push(GC_ROLEINFO_SEND, {});
    // Without a # there is no token. Android binds the id alone, where iOS would go on asking.
    bridge.results["getGeTuiClientid"] = {.text = "client"};
    skip(5);
    EXPECT_THAT(bound, ElementsAre("client/"));
}

TEST_F(RoleReports, AChannelHearsTheMainBuildingsLevelAsTheRoles) {
    device.platformName = Platform::Android;
    settings->g_channelid = Channel::kUc;
    const Published<SdkManager> sdk{l_sdk};
    // Reads the latest call, so there must have been one; the check for no calls below comes first
    // for that reason.
    const auto lastReport = [this] { return testing::PrintToString(bridge.androidCalls.back().arguments); };

    // The building is known before the role, and the report has to wait for the role. Its level 9
    // is then sent as the role's level.
    server.push(
        GC_GETBUILDING,
        {.buildingList = {{.indexId = 1, .buildingId = 1, .level = 9, .state = toInt(BuildingState::Idle)}}});
    EXPECT_THAT(bridge.androidCalls, IsEmpty());

    // The id is 2^53 + 1, which would lose its last digit as a double. The creation time is cut to
    // whole seconds, 5999 to 5, and the closing # in the check keeps an uncut 5999 from matching.
    server.push(GC_ROLEINFO_SEND, {.roleId = 9'007'199'254'740'993, .createTime = 5999});
    EXPECT_THAT(lastReport(), AllOf(HasSubstr("roleId#9007199254740993"), HasSubstr("roleLevel#9"),
                                    HasSubstr("roleCTime#5#")));

    // A new level of the main building is enough for another report, with no further message about
    // the role.
    server.push(GC_BUILDINGUPDATE,
                {.indexId = 1, .buildingId = 1, .level = 10, .state = toInt(BuildingState::Idle)});
    EXPECT_THAT(lastReport(), HasSubstr("roleLevel#10"));
}

}  // namespace
}  // namespace qf
