#include <gtest/gtest.h>

#include "script/base/enum/Enum_Ship.h"
#include "script/base/enum/Enum_Task.h"
#include "script/network/client2server/Mission.h"
#include "script/network/server2client/Common.h"
#include "tests/support/SandboxClient.h"
#include "tests/support/TempFiles.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Ship.h"

namespace qf::sandbox {
namespace {

/// Ten corvettes of the built-in design 40101, and 100 fuel.
constexpr int kShipMission = 1004;
constexpr int kDart = 40'101;

Long atRest(Player& player, int designId) {
    Long ships = 0;
    for (const WireSoldier& stack : player.state<ShipsState>().stacks) {
        if (stack.templateId == designId && stack.flag == toInt(StageType::Free)) ships += stack.num;
    }
    return ships;
}

TEST(SandboxMissions, AClaimGivesTheShipsThatTheMissionPromises) {
    VirtualClock clock;
    test::TempDir folder;
    Sandbox sandbox{clock, Options{.stateFile = folder.path() / "state.json", .start = Start::Veteran}};
    test::SandboxClient client{sandbox};
    Player& player = client.enterGame();
    player.state<MissionState>().main.push_back({.missionId = kShipMission, .param = "10", .status = 1});
    const Long before = atRest(player, kDart);

    const CompleteMissionMessage claim{.misType = toInt(TaskType::Main), .missionId = kShipMission};
    client.send(CG_COMPLETE_MISSION, claim);
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
    EXPECT_EQ(atRest(player, kDart), before + 10);
    client.send(CG_COMPLETE_MISSION, claim);
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "3") << "claimed, so gone from the list";
    EXPECT_EQ(atRest(player, kDart), before + 10);
}

}  // namespace
}  // namespace qf::sandbox
