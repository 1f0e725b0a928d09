/*
 * Exercises the screen for finding and joining an alliance, from the list and the name search to
 * the two ways into the hub. The fixture opens the no-alliance screen, then the join screen above
 * it, and fills the list with three leagues. Tests tap rows or type a name, push the server's
 * answer and check the rows, the requests and which screens remain. A good join result or a
 * reported post replaces both screens with the hub.
 */
#include <string>

#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/League.h"
#include "script/network/client2server/Queue.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/model/Hub.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct JoinTest : testing::Test, test::TestClient {
    void SetUp() override {
        l_command->createModule(modules::Alliance_Nothing);
        settle();
        l_command->createModule(modules::Alliance_Join);
        settle();
        server.push(GC_GETLEAGUELIST, {.pageNo = 1, .totalPageNo = 3, .leagueList = page});
        settle();
        // Requests made while opening are dropped, so at(0) in the tests is the first one a test
        // caused.
        server.clearSent();
    }

    std::size_t rows() const {
        return dynamic_cast<ListView&>(*shown("Alliance_Join/listView_List")).itemCount();
    }

    void search(const std::string& name) {
        tap("Alliance_Join/TextField_1");
        // Text goes to whatever holds the keyboard, so the field has to be tapped first.
        l_director->input().keyboard()->onTextInput(name);
        tap("Alliance_Join/Button_zyorsh");
    }

    std::vector<WireLeague> page{{.leagueId = 801, .leagueName = "Lantern Compact", .leagueImg = "1"},
                                 {.leagueId = 802, .leagueName = "Ashen Meridian", .leagueImg = "../x"},
                                 {.leagueId = 803, .leagueName = "Drift Traders", .leagueImg = ""}};
};

TEST_F(JoinTest, AMissKeepsTheRowsAndTheNextHitReplacesThem) {
    ASSERT_EQ(rows(), 3U);
    search("Nobody");
    ASSERT_EQ(server.sent(CG_GETLEAGUEBYNAME).at(0).name, "Nobody");
    // An empty list is the answer to a name nobody has. It brings a message and must not clear the
    // three rows already there.
    server.push(GC_GETLEAGUELIST, {});
    settle();
    EXPECT_TRUE(sees("No alliance has that name."));
    EXPECT_EQ(rows(), 3U);

    search("Drift");
    server.push(GC_GETLEAGUELIST, {.leagueList = {page[2]}});
    settle();
    EXPECT_EQ(rows(), 1U);
}

TEST_F(JoinTest, TheSearchFieldHoldsNoMoreThanAFrameCanCarry) {
    // The field itself cuts the text: of 70'000 typed characters at most 64 reach the request.
    search(std::string(70'000, 'x'));
    const auto sent = server.sent(CG_GETLEAGUEBYNAME);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_LE(sent[0].name.size(), 64U);
}

TEST_F(JoinTest, TappingARowTwiceAppliesAndWithdrawsWithoutWaiting) {
    const std::string row = "Alliance_Join/Alliance_Join_Item[\"Drift Traders\"]";
    // Nothing is pushed between the two taps, so the row must change its own text at once and send
    // the matching request, first to join and then to cancel.
    tap(row + "/Button_PZ");
    EXPECT_TRUE(shown(row + "/Text_qx"));
    tap(row + "/Button_PZ");
    EXPECT_TRUE(shown(row + "/Text_7"));
    EXPECT_EQ(server.sent(CG_JOINLEAGUE).at(0).leagueId, 803);
    EXPECT_EQ(server.sent(CG_JOINLEAGUE).at(0).joinType, 1);
    EXPECT_EQ(server.sent(CG_CANCELJOINLEAGUE).at(0).leagueId, 803);

    // A refusal leaves the row as the last tap made it; a good withdrawal, too, is told in the failure style.
    server.push(GC_COMMON_RESULT_MSG, {CG_CANCELJOINLEAGUE.id, "1"});
    settle();
    EXPECT_TRUE(sees("Done."));
    EXPECT_TRUE(l_command->getModuleByName(modules::Alliance_Join));
}

TEST_F(JoinTest, AReportedPostClosesBothScreensAndOpensOneHub) {
    server.push(GC_GETROLELEAGUEINFO, {.leagueJob = 1});
    // The same post reported twice before anything settles must still open a single hub, which the
    // one gift list request below shows.
    server.push(GC_GETROLELEAGUEINFO, {.leagueJob = 1});
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Alliance_Join));
    EXPECT_FALSE(l_command->getModuleByName(modules::Alliance_Nothing));
    EXPECT_TRUE(l_command->getModuleByName(modules::Alliance_Menu));
    EXPECT_EQ(server.sent(CG_REQUEST_LEAGUE_GIFT_LIST).size(), 1U);
}

TEST_F(JoinTest, AGoodJoinOpensTheHub) {
    // Here no post has been reported; the join's own success is enough to open the hub and to ask
    // for queue counts and tech.
    server.push(GC_COMMON_RESULT_MSG, {CG_JOINLEAGUE.id, "1"});
    settle();
    EXPECT_THAT(server.sentIds(), testing::IsSupersetOf({CG_QUEUELISTCOUNT_TO_CLIENT.id, CG_GETTECHINFO.id}));
    EXPECT_FALSE(l_command->getModuleByName(modules::Alliance_Join));
    EXPECT_TRUE(l_command->getModuleByName(modules::Alliance_Menu));
    EXPECT_TRUE(sees("Welcome to your new alliance!"));
}

}  // namespace
}  // namespace qf
