#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script/framework/Framework.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/TestClient.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/InProcess.h"

namespace qf::sandbox {
namespace {

TEST(SandboxWithTheRealStores, AnswersTheStartBurstAndAllThatFollowsFromIt) {
    test::TestClient game;
    Sandbox sandbox{game.clock, {.start = Start::Veteran}};
    InProcessNetwork network{sandbox, game.clock};
    Published<MessageService> service{l_messageService, network.sockets(), game.server.device,
                                      *l_scheduler,     *l_framework,      game.server.overlay};
    Published<MsgSendAndRevFunc> sender{l_msgSender, *service, *l_framework};

    sandbox.accounts().add("ada", "pw");
    l_profile->login->pUserName = "ada";
    l_profile->login->pPassword = "pw";
    service->init(kLoopback, sandbox.ports.game);
    game.wait(10);

    EXPECT_THAT(sandbox.game().unhandledRequests(), testing::IsEmpty());
    EXPECT_FALSE(game.server.overlay.shown);
    EXPECT_EQ(l_profile->union_->getUnionInfo().chairManName, "Aster Vane");
    EXPECT_TRUE(l_profile->building->hasBuilding(1011));
    EXPECT_FALSE(l_profile->queue->getQueueIsFree(QueueType::Build));
    EXPECT_TRUE(l_profile->queue->getQueueIsFree(QueueType::March));
}

}  // namespace
}  // namespace qf::sandbox
