/*
 * Drives the sandbox server's friend lists through a test client: a request goes out, and the
 * answers that come back are checked. Refusals and successes are told by the result text of the
 * common result message, which add() returns, while the moves between lists are read from the
 * update messages. The tests rest on the relations that the veteran's sandbox starts with.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "script/network/client2server/Friend.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Friend.h"
#include "tests/support/VeteranSandbox.h"

namespace qf::sandbox {
namespace {

constexpr int kFriends = 1;
constexpr int kEnemies = 2;
constexpr int kBlocked = 3;

class SandboxFriends : public test::VeteranSandbox {
protected:
    std::string add(int list, std::string name) {
        client.send(CG_ADDFRIEND, {.friType = list, .tarRoleName = std::move(name)});
        return client.last(GC_COMMON_RESULT_MSG).result;
    }
};

TEST_F(SandboxFriends, AnAddIsRefusedForEachCaseThatTheDialogNames) {
    // One name stands here twice: as an enemy it is refused with "11" for the enemies, yet for the
    // friends the block answers "13". The one add that succeeds comes last, so it cannot disturb
    // the refusals.
    const struct {
        int list;
        std::string name;
        std::string result;
    } cases[] = {
        {kFriends, "Nobody Here", "10"},  // unknown
        {kEnemies, "Sable Kesh", "11"},   // an enemy already
        {kFriends, "Ilsa Varrow", "11"},  // a friend already
        {kFriends, "Sable Kesh", "13"},   // she blocks the player
        {kFriends, player.identity.roleName, "2"},
        {kBlocked, "Mirren Oke", "1"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(add(each.list, each.name), each.result) << each.name << " to list " << each.list;
    }
}

TEST_F(SandboxFriends, BefriendingAnEnemyMovesThemAndAnnouncesBothLists) {
    EXPECT_EQ(add(kEnemies, "Osric Penn"), "1");
    // One add brings two updates, read by position: the friends lose the player first, then the
    // enemies gain them.
    const auto updates = client.received(GC_UPDATEFRIEND);
    ASSERT_EQ(updates.size(), 2U);
    EXPECT_EQ(updates[0].friType, kFriends);
    EXPECT_NE(updates[0].udpateType, 1) << "removed from the friends";
    EXPECT_EQ(updates[1].friType, kEnemies);
    EXPECT_EQ(updates[1].udpateType, 1);
}

TEST_F(SandboxFriends, AnAcceptedRequestBecomesAFriendAndAnAnsweredOneIsGone) {
    client.send(CG_PASSFRIENDAPPLY, {.tarRoleId = 909});
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
    client.send(CG_PASSFRIENDAPPLY, {.tarRoleId = 909});
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "3");
    client.send(CG_GETFRIENDLIST, {.friType = kFriends});
    const auto friends = client.last(GC_GETFRIENDLIST).list;
    EXPECT_TRUE(std::ranges::any_of(friends, [](const WireFriend& f) { return f.roleId == 909; }));
    // Accepting 909 takes that request alone off the queue; another still waits.
    client.send(CG_GETAPPLYNUM);
    EXPECT_EQ(client.last(GC_GETAPPLYNUM).num, 1);
}

}  // namespace
}  // namespace qf::sandbox
