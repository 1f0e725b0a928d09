/*
 * Drives the login screens with a test client whose web host, game server and phone bridge are
 * played by the test, and checks what is shown, sent and stored. Title starts on the login scene
 * with one remembered server, and connect() takes it as far as the login request. From there a
 * test pushes the game server's answers itself and runs frames so that the screens can react. The
 * l_ globals are shared with the client, so the tests set up and read its state through them
 * directly. The phone tests choose a platform and channel in Title's constructor and answer SDK
 * calls through the handlers that the bridge recorded.
 */
#include <gmock/gmock.h>

#include "platform/core/MissingContent.h"
#include "platform/scene/Director.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widget/TextHolder.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Role.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/Modules.h"
#include "script/quillfen/login/control/ChuangJianJueSeControl.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/RememberedServer.h"
#include "script/quillfen/login/model/SavedAccounts.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "tests/support/TestClient.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A client on its login scene.
class Title : public test::TestClient, public Owner {
public:
    explicit Title(Platform platform = Platform::Desktop, std::string_view channel = Channel::kAppStore)
        : TestClient(platform, channel) {
        http.hang("");
        // The info is a comma-separated text: a later login to the game server sends "ada" as the
        // user name and "token" as the password.
        http.answer("/clientlogin", R"({"result":true,"info":"ada,token,Ada"})");
        // Must come before the scene is shown. The login then goes to one.test without a server
        // being picked.
        rememberServer({.serverName = "One", .serverIp = "one.test", .port = 11, .serverId = "1"});
        showLoginScene();
        frames(3);
    }

    /// Up to the login request on the game server's link.
    void connect() {
        // Saved first, so that button_denglu logs in with this account. Without a secret that can
        // be read, the same button opens the input form instead.
        saveUser({"Ada", "ada,token,Ada", LoginType::kTyped});
        tap("button_denglu");
        pressEnter();
    }

    void pressEnter() {
        // Drops older requests, so that a test which reads server.sent() afterwards finds what
        // this press sent and nothing from before.
        server.clearSent();
        tap("loginButton");
        settle();
    }

    /// The newest call of an Android SDK's method.
    const AndroidCall& sdkCall(std::string_view method) const {
        // Searched from the newest back, because a test may press a login button several times and
        // each call carries its own handler. An answer through an older handler would belong to a
        // press that is already over.
        const auto newestFirst = bridge.androidCalls | std::views::reverse;
        // The method's name is the first argument; its parameters follow, as in at(1), which holds
        // the channelId.
        const auto found = std::ranges::find_if(
            newestFirst, [method](const AndroidCall& call) { return call.arguments.at(0) == method; });
        // Throws because gtest's ASSERT macros cannot be used in a function that returns a value.
        if (found == newestFirst.end()) throw std::runtime_error("the SDK was not called");
        return *found;
    }
};

// What an SDK's login handler gets when the account is accepted: names and values in turn, joined
// by "#", with the account itself as JSON after LOGININFO.
constexpr auto kSdkAccepts =
    R"(logintype#5#LOGININFO#{"isLogined":true,"username":"ada","sessionid":"key~id"})";

TEST(LoginNotice, OnlyMarkupIsShownAndOnlyOverTheFirstLoginScreen) {
    Title title;
    // Answers the notice request of the scene now on show and gives the box four frames to open.
    // Each call therefore needs a login scene that has just been shown.
    const auto noticeOpensFor = [&title](const std::string& body) {
        title.http.answer("/update_notice_example.quillfen.client.html", body);
        title.frames(4);
        return title.shown("Notice") != nullptr;
    };
    EXPECT_TRUE(noticeOpensFor("[fontColor=ff0000]Hello[/fontColor]"));
    // Removes the box of the case before, which would otherwise still be found. Setting
    // ISSHOWNOTICE again makes the next login scene count as the first one.
    l_command->destoryModuleAll();
    l_loginModel->ISSHOWNOTICE = true;
    showLoginScene();
    // Once the tags are taken away, only blanks and a "#" are left of this body, and that counts
    // as nothing to show.
    EXPECT_FALSE(noticeOpensFor("[fontColor=ff0000][/fontColor][fontSize=30] # [/fontSize]"))
        << "an empty box";

    l_command->destoryModuleAll();
    l_loginModel->ISSHOWNOTICE = true;
    showLoginScene();
    EXPECT_TRUE(noticeOpensFor("[fontColor=ff0000]Hello[/fontColor]"));
    // The flag is not set again here, so the very notice that opened a moment ago stays away from
    // this second scene.
    showLoginScene();
    EXPECT_FALSE(noticeOpensFor("[fontColor=ff0000]Hello[/fontColor]"));
    l_command->destoryModuleAll();
    l_loginModel->ISSHOWNOTICE = true;
    showLoginScene();
    // A body without the markup, such as a web host's error page, is not taken for a notice even
    // on a first scene.
    EXPECT_FALSE(noticeOpensFor("<html>Not found</html>"));
}

TEST(LoginNotice, OnlyANoticeWithinItsCapIsShown) {
    const std::string_view open = "[fontColor=ff0000]";
    const std::string_view close = "[/fontColor]";
    // The last size that is shown, the first that is not, and one far beyond it.
    for (const std::size_t bytes : {kMostNoticeBytes, kMostNoticeBytes + 1, 20 * kMostNoticeBytes}) {
        Title title;
        std::string body{open};
        // The tags take 18 and 12 bytes, so the filler is 30 bytes short of the size and the whole
        // body has exactly the size under test. The cap thus counts the markup too.
        body.append(bytes - open.size() - close.size(), 'a');
        body += close;
        title.http.answer("/update_notice_example.quillfen.client.html", body);
        title.frames(4);
        EXPECT_EQ(title.shown("Notice") != nullptr, bytes <= kMostNoticeBytes) << bytes;
    }
}

TEST(LoginNotice, ASilentHostIsAskedAgainButAFailedRequestIsNot) {
    Title title;
    // After 101 seconds of silence a second request has gone out, which makes two. That one then
    // fails instead of staying silent, and another 101 seconds add no third.
    title.wait(101);
    EXPECT_THAT(title.http.requested, SizeIs(2));
    title.http.fail("/update_notice_");
    title.wait(101);
    EXPECT_THAT(title.http.requested, SizeIs(2));
}

TEST(RoleForm, TheOpenPortraitChoiceCoversTheChosenPortrait) {
    test::TestClient client;
    l_command->createModule(modules::ChuangJianJueSe, {.isCreate = true});
    client.settle();
    client.tap("ChuangJianJueSe/Button_1");
    client.settle();
    const auto& view = dynamic_cast<ChuangJianJueSeControl&>(*l_command->getModuleByName("ChuangJianJueSe"));
    ASSERT_TRUE(view.Panel_icons->visible());
    // Both lie in the same box; with the frame in view the chosen portrait would stand beside itself.
    const auto span = [](const Node& node) {
        // A node's position is the place of its anchor, so the left edge lies the anchor's share
        // of the width before it. At x 100, with an anchor of 0.5 and a width of 40, the span is
        // 80 to 120.
        const double left = node.position().x - node.anchor().x * node.size().width;
        return std::pair{left, left + node.size().width};
    };
    // Positions are relative to the parent, so the two spans can be compared only while both nodes
    // share one.
    ASSERT_EQ(view.Image_6->parent(), view.Panel_icons->parent());
    const auto [frameLeft, frameRight] = span(*view.Image_6);
    const auto [choiceLeft, choiceRight] = span(*view.Panel_icons);
    EXPECT_LE(choiceLeft, frameLeft);
    EXPECT_GE(choiceRight, frameRight);
}

TEST(LoginScreen, ARefusalIsShownAndTheNextPressLogsInAgain) {
    Title title;
    title.connect();
    EXPECT_EQ(title.server.sockets.link().host, "one.test");

    // This act is the refusal for a full server. It leaves the link open, so the next press can
    // log in again.
    title.server.push(GC_LOGIN_MESSAGE, {.act = 4});
    title.settle();
    EXPECT_THAT(drive::textsInView(), Contains(HasSubstr("server is full")));
    EXPECT_TRUE(l_messageService->connected());

    title.pressEnter();
    // pressEnter() cleared the first request, so the one login found here comes from the second
    // press.
    const auto logins = title.server.sent(CG_LOGIN_MESSAGE);
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].userName, "ada");
    EXPECT_EQ(logins[0].psw, "token");

    // No frame runs between the push and the check: this answer closes the link while it is being
    // handled, unlike act 4 above.
    title.server.push(GC_LOGIN_MESSAGE, {.act = 8});
    EXPECT_FALSE(l_messageService->connected());
}

TEST(LoginScreen, TheGameOpensOnTheTutorialRecordOrWithoutATutorialOnTheRole) {
    for (const bool tutorial : {true, false}) {
        Title title;
        l_guideModel->guideOpen = tutorial;
        title.connect();
        title.server.push(GC_LOGIN_MESSAGE, {.act = 2});
        // Without a tutorial the role alone opens the game. With one, the client stays on the
        // login scene until the tutorial record has come too.
        title.server.push(GC_ROLEINFO_SEND, {.level = 1, .img = "1"});
        title.frames();
        EXPECT_EQ(title.scene().name(), tutorial ? "LoginScene" : "GameScene");
        if (!tutorial) continue;

        title.server.push(GC_GET_GUIDES, {"30,x,4,"});
        // The record is cut at its commas, and pieces that are no number are dropped: "30,x,4,"
        // leaves 30 and 4, which come out in ascending order.
        EXPECT_THAT(l_guideModel->guideInfo, ElementsAre(4, 30));
        title.frames();
        EXPECT_EQ(title.scene().name(), "GameScene");
    }
}

TEST(LoginScreen, LeavingDuringRoleCreationLeadsToAWorkingLoginScene) {
    Title title;
    title.connect();
    // Act 1 leads to the creation of a role. logOut() follows without a frame in between, so it
    // meets that step before anything has settled.
    title.server.push(GC_LOGIN_MESSAGE, {.act = 1});
    logOut();
    title.settle();
    EXPECT_TRUE(title.shown("Loginplayer"));
}

TEST(LostLink, TheQuestionIsAskedUntilItIsAnswered) {
    test::TestClient game;
    l_director->pushScene(std::make_unique<Scene>());
    game.frames();
    // The link closes while a pushed scene covers the first one. The question must still be there
    // once that scene has been popped, and not be lost with it.
    game.server.sockets.link().closed = true;
    game.wait(5);
    l_director->popScene();
    game.wait(2);
    EXPECT_TRUE(game.shown("AlertPanel"));

    // Takes the question away without an answer. It has to be asked again within two seconds, or
    // the tap on its button below finds nothing.
    l_command->destoryModuleAll();
    game.wait(2);
    // With new connections refused, the question can only be gone because it was answered, not
    // because the link came back.
    game.server.sockets.accepting = false;
    game.tap("AlertPanel/button_confirm");
    game.wait(2);
    EXPECT_FALSE(game.shown("AlertPanel"));
}

TEST(LoginScreen, ASavedAccountBecomesTheOneThatPushIsBoundTo) {
    Title title;
    // A different account goes first, so Bo's name and password cannot be taken for a leftover
    // afterwards.
    noteAccount("before", "old", LoginType::kTyped);
    saveUser({"Bo", "bo,pw,Bo", LoginType::kIos});
    l_command->createModule(modules::Loginother);
    title.frames();
    title.tap("Text_1");
    EXPECT_EQ(l_profile->role->account.userName, "Bo");
    // The password kept for the account is the whole comma-separated text, not just its middle
    // piece.
    EXPECT_EQ(l_profile->role->account.password, "bo,pw,Bo");
}

TEST(LoginScreen, SecretsThatCannotBeReadChangeNoSetting) {
    for (const bool listToo : {false, true}) {
        SCOPED_TRACE(listToo ? "the list and the last account's secret" : "the last account's secret");
        Title title;
        saveUser({"Ada", "ada,token,Ada", LoginType::kTyped});
        l_preferences->setString("gcUserId", "ada");
        // Out of reach, as behind a locked keyring: the store reads nothing for them.
        l_credentials->set("password", "");
        // In the first round the list of accounts can still be read, in the second neither source
        // is left. Both must end at the input form with the stored names unchanged.
        if (listToo) l_credentials->set("users", "");
        title.tap("button_denglu");
        title.settle();
        EXPECT_FALSE(title.shown("Login"));
        EXPECT_TRUE(title.shown("LoginInput")) << "asked for again";
        EXPECT_EQ(l_preferences->getString("userName"), "Ada");
        EXPECT_EQ(l_preferences->getString("gcUserId"), "ada");

        // Meets the same state through the login module itself, without the button. This way must
        // leave the stored names alone as well.
        l_command->createModule(modules::Login, LoginArgs{.logintype = LoginType::kTyped, .info = ""});
        title.settle();
        EXPECT_EQ(l_preferences->getString("userName"), "Ada");
        EXPECT_EQ(l_preferences->getString("gcUserId"), "ada");
    }
}

TEST(LoginScreen, AnAnswerForAClosedFormDoesNothing) {
    Title title;
    // Holds the answer back, so that it can be given after the form has gone.
    title.http.hang("/clientlogin");
    title.tap("button_denglu");
    title.settle();
    for (const char* field : {"TextField_UserName", "TextField_Password"}) {
        dynamic_cast<TextHolder&>(*title.shown(field)).setText("ada");
    }
    title.tap("Button_Login");
    // Closed while the request is still out. The answer that follows finds no form, and must
    // neither log in nor leave the loading view over the screen.
    l_command->destoryModule(modules::LoginInput);
    title.settle();

    title.http.answer("/clientlogin", R"({"result":true,"info":"ada,token,Ada"})");
    title.settle();
    EXPECT_FALSE(title.shown("Login"));
    EXPECT_FALSE(l_loadingView->shown());
}

TEST(PhoneLogin, TencentButtonsSetTheirChannelAndASilentSdkReleasesTheScreen) {
    Title title{Platform::Android, Channel::kQq};
    // On this channel the ordinary account buttons give way to Button_Wechat and Button_QQ, which
    // are tapped below.
    for (const char* hidden : {"button_denglu", "button_kuaisu", "button_zhuce", "Image_9_0"}) {
        EXPECT_FALSE(title.shown(hidden)) << hidden;
    }
    title.wait(2);
    EXPECT_EQ(dynamic_cast<TextHolder&>(*title.shown("version")).text(),
              "v " + l_packageDefine->CurrentResVersion);
    title.shot(test::galleryFile("login-tencent.png"));

    title.tap("Button_Wechat");
    EXPECT_THAT(title.sdkCall("login").arguments.at(1), HasSubstr("channelId#1013"));
    // 4.9 and then 0.2 seconds lie on either side of five: the SDK has not answered, the screen is
    // still held before that mark, and it must be free after it for the tap on Button_QQ to land.
    title.wait(4.9);
    EXPECT_TRUE(l_loadingView->shown());
    title.wait(0.2);

    title.tap("Button_QQ");
    // An answer that cannot be read ends the wait at once, without a frame and long before the
    // five seconds are over.
    title.sdkCall("login").handler("logintype#5#LOGININFO#broken");
    EXPECT_FALSE(l_loadingView->shown());

    title.tap("Button_QQ");
    title.sdkCall("login").handler(kSdkAccepts);
    title.settle();
    // Of the session id "key~id", the part before the "~" goes to the web host as the password.
    EXPECT_THAT(title.http.requested, Contains(HasSubstr("/clientloginwx.go?password=key&")));
    EXPECT_TRUE(title.shown("loginButton"));
    // What is saved is the info from the web host's answer, not the SDK's session, and it is
    // marked as an SDK login.
    EXPECT_EQ(lastAccount(), (SavedAccount{"Ada", "ada,token,Ada", LoginType::kSdk}));
}

TEST(PhoneLogin, AnAccountChangeInTheSdkEndsEverySceneAndTheTutorialStep) {
    Title title{Platform::Android, Channel::kUc};
    title.tap("button_denglu");
    title.sdkCall("login").handler(kSdkAccepts);
    title.settle();
    title.pressEnter();

    // Turns empty when the scene is destroyed. The login scene is about to be covered, so this
    // shows that the change ends the scenes underneath and not just the top one.
    const Weak<Scene> covered{&title.scene()};
    l_director->pushScene(std::make_unique<Scene>());
    title.frames();
    // A tutorial step under way, so that the 0 expected below has to come from the reset.
    l_guideModel->guideId = 3;
    // Calls the handler that the client registered with the SDK, as the SDK does when the player
    // changes the account there.
    title.sdkCall("changeAccountListener").handler("");
    title.settle();
    EXPECT_FALSE(covered);
    EXPECT_FALSE(l_messageService->connected());
    EXPECT_EQ(l_guideModel->guideId, 0);
    EXPECT_TRUE(title.shown("Loginplayer"));
}

TEST(PhoneLogin, ANewRoleOnIosBindsPushAndSeesTheIntro) {
    Title title{Platform::Ios};
    std::string played;
    // Takes the place of the intro battle: it notes the file and pushes an empty scene, so that
    // popping this scene below plays the battle's end.
    l_loginModel->playIntroBattle = {&title, [&played](const std::string& file) {
                                         played = file;
                                         l_director->pushScene(std::make_unique<Scene>());
                                     }};
    // The phone gives both ids in one text, joined by "#". The push request must carry them apart,
    // as clientid=client and devicetoken=device.
    title.bridge.results["getGTClientID"].text = "client#device";
    title.connect();
    EXPECT_EQ(title.bridge.iosCalls.back().method, "tdRegister");
    EXPECT_EQ(title.bridge.iosCalls.back().arguments.at("userID"), "ada");

    // The order that a new player's login takes: a role is asked for, its creation confirmed, then
    // come the role and the tutorial record. The empty record is still needed, since the game
    // waits for it.
    title.server.push(GC_LOGIN_MESSAGE, {.act = 1});
    title.server.push(GC_CREATE_ROLE_SEND, {.status = 1});
    title.server.push(GC_ROLEINFO_SEND, {.level = 1, .img = "1"});
    title.server.push(GC_GET_GUIDES, {});
    title.frames();
    EXPECT_THAT(title.http.requested, Contains(HasSubstr("&clientid=client&devicetoken=device")));
    EXPECT_EQ(played, "fight_intro.txt");

    l_director->popScene();
    title.frames();
    // After the intro nothing of the login may lie underneath: no text in view, and no Loginplayer
    // module.
    EXPECT_THAT(drive::textsInView(), IsEmpty());
    EXPECT_FALSE(l_command->getModuleByName(modules::Loginplayer));
}

TEST(RoleCreation, ARenameKeepsTheLayoutsPortraitForAPictureIdThatNamesNoFile) {
    // No id at all, and three that would lead to another folder if they were put into a file name.
    // A picture asked for in vain would be listed in l_missing, so the empty list shows that none
    // was tried.
    for (const char* img : {"", "..", "../1", "a/b"}) {
        test::TestClient game;
        l_command->createModule(modules::ChuangJianJueSe,
                                {.info = RenameArgs{.roleName = "Ann", .img = img}});
        game.settle();
        EXPECT_THAT(l_missing->entries(), IsEmpty()) << img;
        EXPECT_TRUE(game.shown("ChuangJianJueSe/Image_7")) << img;
    }
}

TEST(RoleCreation, TakesOnlyTheAnswerToItsOwnRequest) {
    test::TestClient game;
    l_command->createModule(modules::ChuangJianJueSe, {.isCreate = true});
    game.settle();
    // The result of a rename, which this form did not ask for. The form must stay open, so that
    // the refusal of its own request, pushed next, can still set the tip.
    game.server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_CHANGE_NAMES.id, .result = "1"});
    game.server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_ROLE_CREATE_REV.id, .result = "2"});
    EXPECT_EQ(game.textOf("Label_Tips"), "That name is already taken.");
    // The form closes on the message for the created role, not on a common result.
    game.server.push(GC_CREATE_ROLE_SEND, {.status = 1});
    EXPECT_FALSE(l_command->getModuleByName(modules::ChuangJianJueSe));
}

}  // namespace
}  // namespace qf
