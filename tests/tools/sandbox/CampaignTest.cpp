/*
 * Plays the campaign of a veteran player through the client: listing chapters and stages,
 * attacking, sweeping and opening boxes. Requests name stages and chapters by number, and a
 * refusal arrives as a code in the common result message instead of the request's own answer. The
 * tests also fetch the battle report that a win leaves behind and read it as the replay would.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Campaign.h"
#include "script/network/server2client/Role.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/Role.h"

namespace qf::sandbox {
namespace {

class SandboxCampaign : public test::VeteranSandbox {
protected:
    [[nodiscard]] std::string result() const { return client.last(GC_COMMON_RESULT_MSG).result; }
    [[nodiscard]] Long fleet() {
        // Finds the fleet by name, so the tests do not depend on its position in the list.
        return findBy(player.state<ArmiesState>().armies, &WireArmy::name, std::string{"First Light"})->id;
    }
    // Asks afresh on each call, so the list shows the state after earlier requests. The answer
    // stays the client's last one, and its other fields can be read after the call.
    [[nodiscard]] std::vector<WirePointStatus> stages(int chapter) {
        client.send(CG_GETPOINTSTATUS, {chapter});
        return client.last(GC_GETPOINTSTATUS).starList;
    }
};

TEST_F(SandboxCampaign, ChaptersOpenInTurnAndListTheirStagesAndBoxes) {
    client.send(CG_GETCHAPTERTSTATUS, {});
    const auto chapters = client.last(GC_GETCHAPTERTSTATUS).starList;
    ASSERT_EQ(chapters.size(), 3U);
    EXPECT_EQ(chapters[0].chaptertStatus, 1);
    // 36 over the 12 stages listed below makes three for each stage.
    EXPECT_EQ(chapters[0].startCount, 36);
    EXPECT_EQ(chapters[1].chaptertStatus, 1);
    EXPECT_EQ(chapters[1].schedule, 5);
    EXPECT_EQ(chapters[2].chaptertStatus, 0);
    EXPECT_EQ(stages(1001).size(), 12U);
    EXPECT_EQ(client.last(GC_GETPOINTSTATUS).chaptertStarStatus, "1|0|0");
    // The last stage listed is the open one that is still to be won, here 100206, which the next
    // test attacks.
    EXPECT_EQ(stages(1002).back().pointStatus, "1|0|0");
    EXPECT_TRUE(stages(1003).empty());
}

TEST_F(SandboxCampaign, AWinTakesEnergyStarsTheStageOpensTheNextAndKeepsItsReport) {
    // Read before the attack, because the state itself is reduced by it.
    const Long energy = player.state<RoleState>().energy;
    client.send(CG_ATTACKPOINT, {100206, 0, fleet()});
    ASSERT_EQ(client.received(GC_ATTACKPOINT).size(), 1U);
    const AttackPointBackMessage answer = client.last(GC_ATTACKPOINT);
    EXPECT_EQ(client.last(GC_UPDATE_ENERGY).energy, energy - 5);
    EXPECT_EQ(answer.battulStatus, 1);
    EXPECT_FALSE(answer.itemsIdAndNum.empty());
    // Index 5 is the stage just won. Its status has moved on from 1|0|0, and the list has grown by
    // the next stage.
    EXPECT_EQ(stages(1002).at(5).pointStatus, "2|1|0");
    EXPECT_EQ(stages(1002).back().pointId, 100207);

    const auto report = sandbox.get("/report/" + answer.generateReport);
    ASSERT_TRUE(report.has_value());
    // Every volley is one that the replay can play.
    const auto fields = StringUtil::split(*report, '|');
    // Rounds start at the third field. Without this check a report that has none would pass the
    // loop unnoticed.
    ASSERT_GT(fields.size(), 2U);
    for (std::size_t round = 2; round < fields.size(); ++round) {
        const auto sides = StringUtil::split(fields[round], ';');
        // Of the parts of a round, the first and the fourth list weapons, separated by commas. A
        // round with fewer than four parts makes at() throw, which fails the test.
        for (const std::size_t attacks : {0U, 3U}) {
            for (const std::string& entry : StringUtil::split(sides.at(attacks), ','))
                EXPECT_NE(std::ranges::find(kReplayWeapons, std::stoi(entry)), kReplayWeapons.end()) << entry;
        }
    }
    EXPECT_FALSE(sandbox.get("/report/campaign/404").has_value());
    EXPECT_TRUE(sandbox.get("/report/battle/7001").has_value());
}

TEST_F(SandboxCampaign, LockedStagesSweepsAndBoxesAreRefusedWithTheirCodes) {
    client.send(CG_ATTACKPOINT, {100206, 1, fleet()});
    EXPECT_EQ(result(), "3");
    client.send(CG_ATTACKPOINT, {100301, 0, fleet()});
    EXPECT_EQ(result(), "2");
    EXPECT_TRUE(client.received(GC_ATTACKPOINT).empty());

    // The last number is how many sweeps are asked for: 11 are too many, while 3 bring three
    // separate sets of items.
    client.send(CG_MOPBOARDPOINT, {100205, 0, fleet(), 2});
    EXPECT_EQ(result(), "2");
    client.send(CG_MOPBOARDPOINT, {100101, 0, fleet(), 11});
    EXPECT_EQ(result(), "4");
    client.send(CG_MOPBOARDPOINT, {100101, 0, fleet(), 3});
    EXPECT_EQ(client.last(GC_MOPBOARDPOINT).itemsIdAndNums.size(), 3U);
    // Lowered only now, so that the sweeps above are not refused for want of energy.
    player.state<RoleState>().energy = 1;
    client.send(CG_MOPBOARDPOINT, {100101, 0, fleet(), 1});
    EXPECT_EQ(result(), "3");

    // The order matters: 10012 is granted with 1 the first time and refused with 2 the second
    // time, as 10011 is at once because it was already taken. Code 0 answers a box that cannot be
    // had, including the unknown number 1.
    for (const auto& [box, code] :
         {std::pair{10011, "2"}, {10012, "1"}, {10012, "2"}, {10021, "0"}, {1, "0"}}) {
        client.send(CG_GETSTARBOX, {box});
        EXPECT_EQ(result(), code) << box;
    }
    // The second flag has turned from 0 to 1 through the one box granted above; the refused
    // requests changed none.
    client.send(CG_GETPOINTSTATUS, {1001});
    EXPECT_EQ(client.last(GC_GETPOINTSTATUS).chaptertStarStatus, "1|1|0");
}

}  // namespace
}  // namespace qf::sandbox
