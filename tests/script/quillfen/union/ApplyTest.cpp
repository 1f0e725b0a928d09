/*
 * Checks the screen that sets how players join an alliance and answers their requests, against a
 * scripted server. A tap only sends a message; the text and the rows change when the server
 * answers. The join way is drawn again from the stored league info on a good result, while a
 * result for an approval makes the screen ask for the requests anew. An approval goes out once its
 * question is confirmed.
 */
#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/union/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct ApplyTest : testing::Test, test::TestClient {
    void SetUp() override {
        l_command->createModule(modules::Alliance_Apply);
        settle();
    }
};

TEST_F(ApplyTest, WithoutAStoredWayItShowsApprovalAndTheSwitchAsksForTheOpenWay) {
    EXPECT_EQ(textOf("Alliance_Apply/Text_3"), "By approval: the leaders decide");
    // The wanted way is worked out from the store at each tap. No answer comes between the two, so
    // both ask for Open instead of turning it on and off.
    tap("Alliance_Apply/Image_17");
    tap("Alliance_Apply/Image_17");
    const auto sent = server.sent(CG_MODIFYJOINTYPE);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].joinType, toInt(JoinType::Open));
    EXPECT_EQ(sent[1].joinType, toInt(JoinType::Open)) << "nothing has changed in the store in between";

    server.push(GC_COMMON_RESULT_MSG, {CG_MODIFYJOINTYPE.id, "8"});
    settle();
    EXPECT_TRUE(sees("Your post does not allow that."));
    server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .joinType = toInt(JoinType::Open)});
    EXPECT_EQ(textOf("Alliance_Apply/Text_3"), "By approval: the leaders decide")
        << "drawn again only on a good result";
    server.push(GC_COMMON_RESULT_MSG, {CG_MODIFYJOINTYPE.id, "1"});
    EXPECT_EQ(textOf("Alliance_Apply/Text_3"), "Open: anyone joins at once");
}

TEST_F(ApplyTest, AnApprovalAnswerOfAnyCodeAsksForTheRequestsAgain) {
    server.push(GC_GETJOINROLES,
                {{{.roleId = 910, .roleName = "Ilse Calloway"}, {.roleId = 911, .roleName = "Dov"}}});
    settle();
    EXPECT_EQ(dynamic_cast<ListView&>(*shown("Alliance_Apply/listView_List")).itemCount(), 2U);
    // A cancelled question sends nothing and leaves the same row able to ask again.
    tap("Alliance_Apply/Alliance_Apply_Item[\"Dov\"]/Button_PZ");
    settle();
    tap("AlertPanel/button_cancel");
    settle();
    EXPECT_TRUE(server.sent(CG_APPROVEJOIN).empty());
    tap("Alliance_Apply/Alliance_Apply_Item[\"Dov\"]/Button_PZ");
    settle();
    tap("AlertPanel/button_confirm");
    EXPECT_EQ(server.sent(CG_APPROVEJOIN).at(0).targetRoleId, 911);

    server.clearSent();
    // One result of code 12 and one of code 1 must give two requests for the list, one each.
    server.push(GC_COMMON_RESULT_MSG, {CG_APPROVEJOIN.id, "12"});
    server.push(GC_COMMON_RESULT_MSG, {CG_APPROVEJOIN.id, "1"});
    EXPECT_EQ(server.sent(CG_GETJOINROLES).size(), 2U);
    server.push(GC_GETJOINROLES, {});
    settle();
    EXPECT_EQ(dynamic_cast<ListView&>(*shown("Alliance_Apply/listView_List")).itemCount(), 0U);
}

TEST_F(ApplyTest, AConfirmedApprovalOutlivesTheRowsThatTheLastAnswerRebuilt) {
    const GetJoinRolesBackMessage requests{
        {{.roleId = 910, .roleName = "Ilse Calloway"}, {.roleId = 911, .roleName = "Dov"}}};
    server.push(GC_GETJOINROLES, requests);
    settle();
    tap("Alliance_Apply/Alliance_Apply_Item[\"Dov\"]/Button_PZ");
    settle();
    ASSERT_TRUE(shown("AlertPanel"));
    // The answer to an earlier approval rebuilds the rows while the question waits.
    server.push(GC_GETJOINROLES, requests);
    // The settle lets new rows replace the tapped one, so the waiting question has to carry the
    // role id itself and cannot lean on the row that opened it.
    settle();
    tap("AlertPanel/button_confirm");
    const auto approved = server.sent(CG_APPROVEJOIN);
    ASSERT_EQ(approved.size(), 1U);
    EXPECT_EQ(approved[0].targetRoleId, 911);
}

}  // namespace
}  // namespace qf
