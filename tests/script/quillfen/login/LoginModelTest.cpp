/*
 * Tests the login side without a network: canned answers are set by a part of the address, and the
 * tests read the requests made, the answers passed to a listener and the texts on screen. Account
 * requests cover login, quick accounts and push binding; the server lists are fetched as a chain,
 * first the areas and then each area's servers. Saved accounts and random names need only a bare
 * engine. Time is advanced by hand, so retries and pauses can be counted exactly.
 */
#include <gmock/gmock.h>

#include "script/base/util/StringUtil.h"
#include "script/framework/Framework.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/model/AccountProtocol.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/RandomNames.h"
#include "script/quillfen/login/model/RememberedServer.h"
#include "script/quillfen/login/model/SavedAccounts.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "tests/support/InlineSheets.h"
#include "tests/support/TestClient.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

TEST(AccountAnswer, AnAnswerThatNestsTooDeeplyCannotBeRead) {
    // The depth sits in a field that the game does not need, yet it makes the whole answer
    // unreadable. Two levels in the same place do no harm.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(readAccountAnswer(R"({"result":true,"info":"ok","extra":)" + deep + "}").unreadable);
    EXPECT_FALSE(readAccountAnswer(R"({"result":true,"info":"ok","extra":[[]]})").unreadable);
}

class AccountRequests : public testing::Test, public test::TestClient, public Owner {
protected:
    // Listeners record just the info text, so heard shows how many answers were passed on and in
    // which order.
    LoginModel::Listener record() {
        return {this, [this](const AccountAnswer& answer) { heard.push_back(answer.info); }};
    }

    std::vector<std::string> heard;
};

TEST_F(AccountRequests, ATypedNameCanAddNoKeyAndFillNoPlaceholder) {
    // The name contains "{password}" and must reach the address as encoded text. If values were
    // filled in one after another without care, the real password would turn up inside the name.
    l_loginModel->login("a&b={password}", "p w&%", LoginType::kTyped, record());
    EXPECT_THAT(http.requested,
                ElementsAre("https://account.quillfen.example/passport/user/clientlogin.go?password=p+w%26%25"
                            "&username=a%26b%3D%7Bpassword%7D&logintype=1&gamecode=vrn"
                            "&currenttime=1780315200&channelid=1012"));
}

TEST_F(AccountRequests, EveryEndOfALoginTakesTheOverlayDownAndOnlySuccessIsHeard) {
    // The overlay is put up before each login and must be down half a second later, however the
    // request ended.
    const auto logIn = [this] {
        l_loadingView->addLoading();
        l_loginModel->login("ada", "pw", LoginType::kTyped, record());
        wait(0.5);
        EXPECT_FALSE(l_loadingView->shown());
    };
    logIn();
    EXPECT_THAT(drive::textsInView(), IsEmpty());

    http.answer("clientlogin", "<html>Bad gateway</html>");
    logIn();
    EXPECT_THAT(drive::textsInView(), Contains("network error"));

    http.answer("clientlogin", R"({"result":1,"info":"ada,token,Ada"})");
    logIn();
    // The info carries the login token, so it must not appear on screen as if it were an error
    // text.
    EXPECT_THAT(drive::textsInView(), testing::Not(Contains(HasSubstr("token"))));

    http.answer("clientlogin", R"({"result":true,"info":"ada,token,Ada"})", 500);
    logIn();
    // Four logins leave one entry: of the two answers that carry this info, only one counts as a
    // success.
    EXPECT_THAT(heard, ElementsAre("ada,token,Ada"));
}

TEST_F(AccountRequests, EachChannelLogsInItsOwnWay) {
    const RoleAccount& account = l_profile->role->account;
    // The raw string doubles its braces for fmt, and the quote in openid must be escaped for JSON
    // before the whole is encoded for the address.
    const auto paramsEnd = [](std::string_view payToken) {
        return EndsWith(
            "&extraParams=" +
            StringUtil::encodeURI(fmt::format(
                R"({{"openkey":"key","openid":"i\"d","pf":"pf","pfkey":"pk","pay_token":"{}"}})", payToken)));
    };

    settings->g_channelid = Channel::kQq;
    // The token is split at "~" into openkey, openid, pf, pfkey and pay_token. Only the first
    // part, "key", goes on as the password, and the channel decides the login type, here 19.
    l_loginModel->login("ada", "key~i\"d~pf~pk~pay", LoginType::kSdk, record());
    EXPECT_THAT(http.requested.back(),
                HasSubstr("/clientloginqq.go?password=key&username=ada&logintype=19&"));
    EXPECT_THAT(http.requested.back(), paramsEnd("pay"));
    EXPECT_EQ(account.password, "key");

    settings->g_channelid = Channel::kWeChat;
    l_loginModel->login("ada", "key~i\"d~pf~pk~pay", LoginType::kSdk, record());
    EXPECT_THAT(http.requested.back(), HasSubstr("/clientloginwx.go?"));
    // The token still ends in "pay", but this channel sends pay_token empty.
    EXPECT_THAT(http.requested.back(), paramsEnd(""));
    EXPECT_EQ(account.logintype, "20");

    settings->g_channelid = Channel::kQihoo360;
    http.answer("/clientlogin360.go?", R"({"result":true,"info":"a,b,c","infoFor360":"7,Ada,face.png"})");
    l_loginModel->login("ada", "token", LoginType::kSdk, record());
    frames(2);
    EXPECT_THAT(heard, ElementsAre("a,b,c"));
    EXPECT_THAT((std::array{account.login360Id, account.login360Name, account.login360Avatar}),
                ElementsAre("7", "Ada", "face.png"));
}

TEST_F(AccountRequests, AQuickAccountTriesNewNamesOnRefusalsButStopsAtAnErrorPage) {
    http.answer("verifyusername", R"({"result":true})");
    // Refuses only the name "taken"; any other name is accepted by the answer above. The first try
    // therefore fails and a random name goes through.
    http.answer("verifyusername.go?username=taken&", R"({"result":false})");
    http.answer("register", R"({"result":true})");
    l_loginModel->createUser("taken", record());
    wait(0.5);
    EXPECT_THAT(heard, ElementsAre(MatchesRegex("[A-Za-z0-9]{8,14}002513,[A-Za-z0-9]{8,20}")));

    http.requested.clear();
    http.answer("register", "<html/>");
    l_loginModel->createUser("free", record());
    wait(0.5);
    // One request checks the name and one registers it. An unreadable page is not a refusal, so no
    // other name is tried.
    EXPECT_THAT(http.requested, SizeIs(2));
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_THAT(drive::textsInView(), Contains("network error"));
}

TEST_F(AccountRequests, QuickStartPausesLongerAfterEachRefusalAndGivesUpAfterAMinute) {
    http.answer("verifyusername", R"({"result":false})");
    l_loadingView->addLoading();
    l_loginModel->createUser("taken", record());
    wait(20);
    // At once three times, then after 0.5, 1, 2 and 4 s, and then every 8 s.
    EXPECT_THAT(http.requested, SizeIs(4 + 4 + 1));
    EXPECT_TRUE(l_loadingView->shown());
    // Nine requests have gone out by now, the last at about 15.5 s. Steps of 8 s add six more,
    // from 23.5 to 63.5 s, which makes 15 by the 65 s reached here; then the overlay goes and the
    // error shows.
    wait(45);
    EXPECT_THAT(http.requested, SizeIs(15));
    EXPECT_FALSE(l_loadingView->shown());
    EXPECT_THAT(drive::textsInView(), Contains("network error"));
    // Shows that nothing is still scheduled after giving up.
    wait(60);
    EXPECT_THAT(http.requested, SizeIs(15));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AccountRequests, AnAnswerTooLongIsANetworkError) {
    const auto answerOf = [](std::size_t bytes) {
        std::string answer = R"({"result":true,"info":"ada,token,Ada","pad":""})";
        // Pads inside the empty "pad" string, just before the closing quote and brace, so the
        // answer stays valid JSON of exactly the given size. The size must not be smaller than the
        // unpadded text, or the unsigned subtraction would wrap.
        answer.insert(answer.size() - 2, bytes - answer.size(), ' ');
        return answer;
    };
    const std::string tooLong = answerOf(LoginModel::kMostAnswerBytes + 1);
    http.answer("clientlogin", tooLong);
    http.answer("verifyusername", tooLong);
    l_loginModel->login("ada", "pw", LoginType::kTyped, record());
    l_loginModel->createUser("ada", record());
    l_loginModel->checkUserName("ada", record());
    wait(0.5);
    EXPECT_THAT(http.requested, SizeIs(3));
    // Three requests fail but one entry is heard, as only the name check passes its failure to the
    // listener; login and quick account show theirs on screen.
    EXPECT_THAT(heard, ElementsAre("network error"));
    EXPECT_THAT(drive::textsInView(), Contains("network error"));

    // The limit itself is still allowed, and one byte more is not.
    http.answer("clientlogin", answerOf(LoginModel::kMostAnswerBytes));
    l_loginModel->login("ada", "pw", LoginType::kTyped, record());
    wait(0.5);
    EXPECT_THAT(heard, ElementsAre("network error", "ada,token,Ada"));
}

TEST_F(AccountRequests, ThePushBindingFallsBackOnTheLastAccount) {
    saveUser({"Ada", "ada,pw,Ada", LoginType::kIos});
    // No account has been noted in this session, so the last saved one is used, with its whole
    // info string as the password. An empty device token is left out of the address altogether.
    l_loginModel->bindPushClientID("c&1", "");
    EXPECT_THAT(http.requested.back(), HasSubstr("?password=ada%2Cpw%2CAda&username=Ada&logintype=18&"));
    EXPECT_THAT(http.requested.back(), EndsWith("&clientid=c%261"));

    // An account noted now takes precedence over the saved one.
    noteAccount("bo", "key", LoginType::kQq);
    l_loginModel->bindPushClientID("c", "<a b>");
    EXPECT_THAT(http.requested.back(), HasSubstr("?password=key&username=bo&logintype=19&"));
    EXPECT_THAT(http.requested.back(), EndsWith("&clientid=c&devicetoken=%3Ca+b%3E"));
}

TEST(SavedAccounts, AreReplacedInPlaceAndNeverCorruptTheList) {
    const test::TestEngine engine;
    // The value is no valid record, so it is dropped on the first save and does not show in the
    // list.
    l_credentials->set("users", "junk");
    saveUser({"Ada", "ada,old,Ada", 1});
    saveUser({"Bo", "bo,pw,Bo", 2});
    saveUser({"Ada", "ada,new,Ada", 18});
    // The info contains both separators, so it would split into false records and is kept out of
    // the list. The name is still remembered as the last account.
    saveUser({"Cy", "cy,p|w;,Cy", 1});
    EXPECT_EQ(l_credentials->get("users"), "Ada;ada,new,Ada;18|Bo;bo,pw,Bo;2");
    EXPECT_EQ(lastAccount().name, "Cy");

    // Has a record with two fields and a list that ends in blanks. The short one is skipped, and
    // the last type is still read as 2.
    l_credentials->set("users", "Ada;a,b,Ada;1|short;record|Cy;c,d,Cy;1|Bo;e,f,Bo;2 \n");
    deleteUser("Ada");
    EXPECT_EQ(lastAccount().name, "Cy");
    // Deleting the last account also forgets it, whereas deleting another one, as above, leaves it
    // remembered.
    deleteUser("Cy");
    EXPECT_EQ(lastAccount(), SavedAccount{});
    EXPECT_THAT(savedAccounts(), ElementsAre(SavedAccount{"Bo", "e,f,Bo", 2}));
}

TEST(RandomNames, AnEmptySheetGivesAnEmptyPart) {
    const test::TestEngine engine;
    test::InlineSheets sheets;
    sheets.add("Name_maker_firstname", "id@firstname");
    // Here "#" separates the rows and "@" the columns, so this sheet has one row and the sheet
    // above only its heading.
    sheets.add("Name_maker_name", "id@name#1@walker");
    EXPECT_EQ(randomRoleName(), "walker");
    EXPECT_EQ(randomCityName(), "");
}

class ServerListing : public testing::Test, public test::TestClient, public Owner {
protected:
    ServerListing() {
        // The answers differ on purpose in root element, in what precedes it and in how the
        // default is written, "1" or "1.0". The first area's default server is Two.
        http.answer("/arealist_", R"(<resources/><areas>
            <area id="1" name="Near" default="1"><url>http://lists/near</url></area>
            <area id="2" name="Far" default="1.0"><url>http://lists/far</url></area></areas>)");
        http.answer("lists/near", R"(<servers><!-- open -->
            <server id="1" name="One" ip="one" port="11" default="0"/>
            <server id="2" name="Two" ip="two" port="22" default="1"/></servers>)");
        http.answer("lists/far",
                    R"(<?xml version="1.0"?><list><server id="3" name="Three" default="1"/></list>)");
        l_framework->addSlot2Signal(this, g_signal_ServerListButton_Enabled, [this] { events += "ready "; });
        l_framework->addSlot2Signal(this, g_signal_Change_Current_Server,
                                    [this](const ServerChoice& choice) { events += choice.serverName; });
    }

    ServerLists& lists = l_loginModel->servers;
    std::string events;
};

TEST_F(ServerListing, IsFetchedOnceHoweverOftenItIsAskedForOrFails) {
    int attempts = 0;
    http.respond("lists/far", [&attempts](const std::string&) {
        using enum HttpEvent::Kind;
        ++attempts;
        // The second area's list fails outright, then comes with status 503 although its body is
        // valid, and succeeds at the third try.
        return HttpEvent{.kind = attempts == 1 ? Failed : Completed,
                         .status = attempts == 2 ? 503 : kHttpOk,
                         .body = R"(<list><server id="3" name="Three" default="1"/></list>)"};
    });
    lists.requestAreaList();
    frames(2);
    // Asked again while the first chain is still running. The five requests are the area list, the
    // first area's list and three tries at the second, so this call adds none.
    lists.requestAreaList();
    wait(1);
    EXPECT_EQ(events, "ready Two");
    EXPECT_THAT(http.requested, SizeIs(5));
    EXPECT_THAT(lists.serversOf(0), SizeIs(2));
    EXPECT_EQ(lists.defaultServer().value().AreaId, "2");
}

TEST_F(ServerListing, AnnouncesTheRememberedServerOnlyIfTheFirstAreaStillHasIt) {
    lists.requestAreaList();
    wait(1);
    http.requested.clear();
    // The match is by id: id 9 is announced as nothing although a server is called One. Server 3
    // exists, but in the second area. An empty name counts as nothing remembered, so the default,
    // Two, is announced.
    for (const auto& [id, name, announced] :
         std::to_array<std::array<const char*, 3>>({{"1", "One", "ready One"},
                                                    {"9", "One", "ready "},
                                                    {"3", "Three", "ready "},
                                                    {"9", "", "ready Two"}})) {
        events.clear();
        rememberServer({.serverName = name, .serverId = id});
        lists.requestAreaList();
        // Checked without waiting, because lists already fetched are answered within the call.
        EXPECT_EQ(events, announced) << id << name;
    }
    EXPECT_THAT(http.requested, IsEmpty());
}

TEST_F(ServerListing, ABrokenListEndsTheChain) {
    http.answer("lists/near", "<servers><server></servers>");
    lists.requestAreaList();
    wait(1);
    // The area list and the first area's list were asked for. The second area's list is not, and
    // the button is not enabled either.
    EXPECT_THAT(http.requested, SizeIs(2));
    EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace qf
