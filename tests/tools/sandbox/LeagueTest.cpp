/*
 * Checks how an alliance is run: its member list, promotions, handing over the lead and
 * expulsions. ask() turns the answer into a LeagueResult, and postOf() reads a member's post back
 * from a newly requested list, so that a change is seen as a client would see it. The posts run
 * from 1 for a plain member to 5 for the leader, and much of what is refused follows from
 * comparing them.
 */
#include <gmock/gmock.h>

#include "script/network/client2server/League.h"
#include "script/rules/union/League.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/handlers/League.h"

namespace qf::sandbox {
namespace {

using enum LeagueResult;

constexpr Long kDeputy = 901;    // Ilsa Varrow
constexpr Long kMilitary = 902;  // Teodor Quill
constexpr Long kResearch = 903;  // Mirren Oke
constexpr Long kMember = 904;    // Bastian Rook

/// The veteran, who leads an alliance with one member of each post below the lead.
class SandboxMembers : public test::VeteranSandbox {
protected:
    std::vector<WireLeagueMember> members() {
        client.send(CG_GETLEAGUEMEMBER);
        return client.last(GC_GETLEAGUEMEMBER).memberList;
    }

    // Requests the whole list again on each call. A member who is not on it gives 0, which is no
    // post.
    int postOf(Long roleId) {
        for (const WireLeagueMember& member : members())
            if (member.roleId == roleId) return member.leagueJob;
        return 0;
    }

    template <class Message, auto... Answers>
    LeagueResult ask(Request<Message, Answers...> request, const Message& message) {
        client.send(request, message);
        return LeagueResult{std::stoi(client.last(GC_COMMON_RESULT_MSG).result)};
    }
};

TEST_F(SandboxMembers, TheListHoldsTheVeteranFirstAndOneOfEachPostSomeOnline) {
    const auto list = members();
    ASSERT_EQ(list.size(), 5U);
    EXPECT_EQ(list[0].roleId, player.identity.roleId);
    EXPECT_EQ(list[0].leagueJob, toInt(JobType::LEADER));
    std::vector<int> posts;
    int online = 0;
    for (const WireLeagueMember& member : list) {
        posts.push_back(member.leagueJob);
        // A last time below 1,000 counts as online here; the checks below want more than one such
        // member but not the whole list.
        online += member.lastTime < 1000 ? 1 : 0;
        EXPECT_NE(member.starId, 0);
    }
    EXPECT_THAT(posts, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_GT(online, 1);
    EXPECT_LT(online, 5);
}

TEST_F(SandboxMembers, PromotionsGoOnePostUpWithinWhatThePostAllowsAndToOneDeputy) {
    // The military post is 3, so 4 is the next one up, but it is already held.
    EXPECT_EQ(ask(CG_MODIFYLEAGUEJOB, {kMilitary, 4}), DeputyTaken);
    EXPECT_EQ(ask(CG_MODIFYLEAGUEJOB, {kMember, 3}), PostRefused) << "one post at a time";
    EXPECT_EQ(ask(CG_MODIFYLEAGUEJOB, {kDeputy, 5}), PostRefused) << "the lead is handed over instead";
    EXPECT_EQ(ask(CG_MODIFYLEAGUEJOB, {player.identity.roleId, 6}), NotAllowed);
    EXPECT_EQ(ask(CG_MODIFYLEAGUEJOB, {999, 2}), NoSuchMember);
    EXPECT_EQ(ask(CG_MODIFYLEAGUEJOB, {kMember, 2}), Done);
    EXPECT_EQ(postOf(kMember), 2);

    // The player's own post is lowered to 3 in the state. The member stands at 2 from the
    // promotion above, so this step depends on that one.
    player.state<LeagueState>().membership.leagueJob = toInt(JobType::MILITARY);
    EXPECT_EQ(ask(CG_MODIFYLEAGUEJOB, {kMember, 3}), NotAllowed) << "3 - 2 is not more than 1";
}

TEST_F(SandboxMembers, TheLeaderHandsOverTheLeadAndHearsOfTheNewPostFirst) {
    EXPECT_EQ(ask(CG_TRANSFERLEAGUE, {999}), NoSuchMember);
    EXPECT_EQ(ask(CG_TRANSFERLEAGUE, {kMilitary}), Done);
    // Both messages arrive with the handover, without a request for them.
    EXPECT_EQ(client.last(GC_GETROLELEAGUEINFO).leagueJob, toInt(JobType::DEPUTY));
    EXPECT_EQ(client.last(GC_GETLEAGUEINFO).chairManName, "Teodor Quill");
    // Three posts move at once: the chosen member goes from 3 to 5, the old leader from 5 to 4,
    // and the former deputy from 4 to 3.
    EXPECT_EQ(postOf(kMilitary), 5);
    EXPECT_EQ(postOf(kDeputy), 3) << "the alliance keeps one deputy";
    EXPECT_EQ(postOf(player.identity.roleId), 4);
    EXPECT_EQ(ask(CG_TRANSFERLEAGUE, {kDeputy}), NotAllowed);
    EXPECT_EQ(ask(CG_KICKMEMBER, {kResearch}), NotAllowed);
}

TEST_F(SandboxMembers, TheLeaderExpelsAnyoneButThemselvesOnce) {
    EXPECT_EQ(ask(CG_KICKMEMBER, {player.identity.roleId}), NotAllowed);
    EXPECT_EQ(ask(CG_KICKMEMBER, {kResearch}), Done);
    EXPECT_EQ(ask(CG_KICKMEMBER, {kResearch}), NoSuchMember);
    EXPECT_EQ(members().size(), 4U);
    client.send(CG_GETLEAGUEINFO);
    // The alliance's own count has to follow the list, down from five to four.
    EXPECT_EQ(client.last(GC_GETLEAGUEINFO).memberNum, 4);
}

}  // namespace
}  // namespace qf::sandbox
