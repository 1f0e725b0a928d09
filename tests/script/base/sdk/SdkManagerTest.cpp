/*
 * Runs the SDK manager against a fake device and a fake native bridge, one platform at a time.
 * Requests go out as recorded bridge calls, and a test plays the native side by calling a recorded
 * handler with a reply string. Whatever the manager asks of the game comes back through hooks,
 * which write into one list, so a single comparison checks both the content and the order of
 * events.
 */
#include "platform/core/Log.h"
#include "platform/core/MissingContent.h"
#include "platform/storage/Preferences.h"
#include "script/base/language/Lang.h"
#include "script/base/sdk/SdkManager.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/TempFiles.h"

namespace qf::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The language table is empty, so every text reads as its key.
class SdkManagerTest : public testing::Test, public Owner {
protected:
    // Replaces any earlier manager with a new one and wires its hooks again, while the device,
    // bridge, settings and recorded events carry over. The platform is set before the manager is
    // built, so the new one never sees the old value.
    SdkManager& startOn(Platform platform) {
        device.platformName = platform;
        auto& hooks = sdk.emplace().hooks();
        hooks.setBusy = {this, [this](bool on) { busy = on; }};
        hooks.showToast = {this, [this](const std::string& text) { seen.push_back(text); }};
        // The question is only stored; nothing is confirmed until a test calls pressYes().
        hooks.confirm = {this, [this](const std::string&, Callback<void()> onYes) { pressYes = onYes; }};
        hooks.openLoginInput = note("input");
        hooks.openLoginRegister = note("register");
        hooks.accountChanged = note("changed");
        // Answers at once with name and secret joined by a comma, which turn up as username and
        // sessionid in the login.
        hooks.createUser = {this, [](Callback<void(const std::string&)> done) { done("Ada,s3cret"); }};
        return *sdk;
    }

    Callback<void()> note(const char* what) {
        return {this, [this, what] { seen.push_back(what); }};
    }
    SdkManager::LoginCallback noteLogin() {
        return {this, [this](const SdkLogin& login) {
                    seen.push_back(fmt::format("{} {} {} {}", login.logintype, login.isLogined,
                                               login.username, login.sessionid));
                }};
    }
    SdkListener keepAnswer() {
        return {this, [this](const SdkValues& values) { answer = values; }};
    }

    TempDir dir;
    FakeDevice device;
    FakeBridge bridge;
    // The aliases point at the fakes above, so the fakes must be declared first; the manager comes
    // after all these globals and is destroyed before them.
    Alias<Device> deviceAlias{l_device, device};
    Alias<NativeBridge> bridgeAlias{l_bridge, bridge};
    Published<Preferences> preferences{l_preferences, dir.path()};
    Published<PackageDefine> settings{l_packageDefine};
    Published<MissingContent> missing{l_missing};
    Published<Lang> lang{l_lang, ""};
    log::Capture logged;
    std::optional<SdkManager> sdk;

    bool busy = false;
    std::vector<std::string> seen;
    Callback<void()> pressYes;
    SdkValues answer;
};

TEST_F(SdkManagerTest, TheProviderFollowsPlatformChannelAndVersionAndThenStays) {
    startOn(Platform::Android);
    EXPECT_FALSE(sdk->isShowRegister() || sdk->isSaveUser() || sdk->canQuickLogin());
    EXPECT_TRUE(sdk->isShowNormolLogin());
    // The same manager answers differently once the channel changes, so the choice is not fixed at
    // construction.
    settings->g_channelid = Channel::kWeChat;
    EXPECT_FALSE(sdk->isShowNormolLogin());

    // With this stored version both platforms report ready without a single bridge call, unlike
    // the iOS test below, which stores none.
    preferences->setString(kResVersionKey, "0.0.0.0");
    startOn(Platform::Android).initSDK(note("ready"));
    settings->g_channelid = Channel::kNone;
    startOn(Platform::Ios).initSDK(note("ready"));
    EXPECT_THAT(seen, ElementsAre("ready", "ready"));
    EXPECT_TRUE(bridge.androidCalls.empty() && bridge.iosCalls.empty());
}

TEST_F(SdkManagerTest, TheDesktopUsesTheGamesOwnScreens) {
    busy = true;
    startOn(Platform::Desktop).login(noteLogin());
    EXPECT_FALSE(busy);
    sdk->register_(noteLogin());
    sdk->quicklogin(noteLogin());
    // Logout waits for the confirmation: "out" is recorded after the charge's toast although
    // logout was called first.
    sdk->logout(note("out"));
    sdk->charge({.listener = keepAnswer()});
    pressYes();
    EXPECT_THAT(seen, ElementsAre("input", "register", "1 true Ada s3cret",
                                  "ProviderPlayer_CALLBACK_METHODNAME_CHARGE", "out"));
}

TEST_F(SdkManagerTest, AndroidSpeaksInKeysAndValues) {
    startOn(Platform::Android).login(noteLogin());
    // The call carries the method name and then one flat string of alternating keys and values,
    // parted by '#'.
    EXPECT_THAT(bridge.androidCalls.back().arguments, ElementsAre("login", "client#native#channelId#1000"));
    bridge.androidCalls.back().handler(
        R"(logintype#5#LOGININFO#{"isLogined":true,"username":77,"sessionid":"a~b"})");
    // A reply without a login type or readable login data still reaches the listener, as type 0,
    // not logged in, with empty name and session.
    bridge.androidCalls.back().handler("LOGININFO#<html>");
    EXPECT_THAT(seen, ElementsAre("5 true 77 a~b", "0 false  "));

    // The separator is stripped from values, so "x#price#1" goes out as "xprice1" and cannot pass
    // for an extra price pair.
    sdk->charge({.values = {{"roleName", "x#price#1"}}, .listener = keepAnswer()});
    EXPECT_EQ(bridge.androidCalls.back().arguments[1], "client#native#roleName#xprice1");
    // Pairs are read two pieces at a time, and the last key, having no value, is dropped.
    bridge.androidCalls.back().handler("a#1#b#2#odd");
    EXPECT_EQ(answer, (SdkValues{{"a", "1"}, {"b", "2"}}));
}

TEST_F(SdkManagerTest, AnAndroidFailureIsLoggedWithoutTheParameters) {
    // The fake is told to fail this bridge method, so the caller gets nullopt, and the log names
    // the SDK method and the error but not the parameter's value.
    bridge.results["callSdkMethod"] = {.error = BridgeError::Exception};
    EXPECT_EQ(startOn(Platform::Android).callStaticMethod("charge", {.values = {{"accessKey", "s3cret"}}}),
              std::nullopt);
    EXPECT_THAT(logged.text(), HasSubstr("charge failed: exception"));
    EXPECT_THAT(logged.text(), Not(HasSubstr("s3cret")));
}

TEST_F(SdkManagerTest, TheAccountChangeListenerIsRegisteredOnce) {
    startOn(Platform::Android).changeAccountListener();
    sdk->changeAccountListener();
    // Checked before indexing: the second request must not add a bridge call, and an empty vector
    // must not be read.
    ASSERT_EQ(bridge.androidCalls.size(), 1);
    bridge.androidCalls[0].handler("");
    EXPECT_THAT(seen, ElementsAre("changed"));
}

TEST_F(SdkManagerTest, IosBuysThroughTheStore) {
    startOn(Platform::Ios).initSDK(note("ready"));
    sdk->quicklogin(noteLogin());
    EXPECT_THAT(seen, ElementsAre("ready", "18 true Ada s3cret"));
    ASSERT_EQ(bridge.iosCalls.size(), 2);
    // Eight separators mean nine product ids joined in one string.
    EXPECT_EQ(std::ranges::count(bridge.iosCalls[1].arguments["productIDs"], '#'), 8);
    // The handler is copied because later calls append to iosCalls, which may move its elements.
    // Every store answer in this test comes through it, whichever charge is open.
    const auto storeAnswers = bridge.iosCalls[0].handler;
    // No charge is open yet, so this answer has no listener; the charge below still starts waiting
    // for one of its own.
    storeAnswers("left over#from the last run");

    sdk->charge({.values = {{"rechargeID", "20000030"}, {"myOrderId", "o1"}}, .listener = keepAnswer()});
    EXPECT_TRUE(busy);
    EXPECT_EQ(bridge.iosCalls.back().arguments["productID"], "ppelrn.s300");
    storeAnswers("cancelled");
    EXPECT_EQ(answer, (SdkValues{{"resultStr", "ProviderIOS_PARAM_CANCELLED"}}));
    // The cancelled answer did not forget the charge: a later receipt still finds its listener and
    // product. The text splits at '#' into receipt and transaction id.
    storeAnswers("receipt#t9");
    EXPECT_EQ(answer, (SdkValues{{"JsonBean", "receipt"},
                                 {"transactionid", "t9"},
                                 {"productID", "ppelrn.s300"},
                                 {"resultStr", "ProviderIOS_PARAM_SUCCESS"}}));

    // An unknown recharge id fails inside charge() itself, with no store answer needed, and must
    // leave the busy state off.
    sdk->charge({.values = {{"rechargeID", "unknown"}}, .listener = keepAnswer()});
    EXPECT_EQ(answer, (SdkValues{{"resultStr", "ProviderIOS_PARAM_FAILED"}}));
    EXPECT_FALSE(busy);
}

}  // namespace
}  // namespace qf::test
