#include <functional>

#include <gmock/gmock.h>

#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/army/model/Recall.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using testing::SizeIs;

constexpr Long kFleet = 41;
constexpr Long kAllianceFleet = 8;
constexpr Long kMarchingFleet = 3;  ///< The fleet of WorldClient::march, on queue 1.

/// Every text that a send's or a recall's result can put up, whoever tells it.
constexpr std::string_view kResultTexts[] = {
    "Done: your fleet is on its way.",
    "That fleet is no longer free.",
    "The flagship is too tired",
    "Your fleets are back on their way home.",
    "That fleet is already on its way",
    "The tower is not at war.",
    "could not set out",
    "cannot be reached from your territory",
};

struct SendAnswers : testing::Test, test::WorldClient {
    SendAnswers() {
        openWorld();
        server.push(GC_RE_ARMY_LIST,
                    {{{.id = kFleet, .flag = 1, .name = "Lone", .createArmyTime = 1},
                      {.id = kMarchingFleet, .flag = 2, .name = "Away", .createArmyTime = 2}}});
        server.push(GC_GET_LEAGUEARMY_LIST, {{{.id = kAllianceFleet, .flag = 1, .name = "Guard"}}});
        march("DEPARTURE", {{5, 10}, 4});
        settle();
        server.clearSent();
    }

    Shared<StarRecord> shownStar(const WireStar& entry) {
        reveal({entry});
        return l_profile->world->getStarInfo(entry.galaxyId, entry.starId);
    }

    void openSendList() {
        l_command->createModule(modules::Ship_Expedition,
                                {.galaxyId = kHomeGalaxy, .posZ = 4, .starId = 904, .roleId = 77});
        settle();
    }

    /// The beacon's panel, and above it the alliance's fleet screen on its alliance tab.
    void openBeaconFleets() {
        l_command->createModule(modules::Player_Mine, shownStar(star(3, StarType::Beacon)));
        settle();
        tap("Player_Mine/Button_45");
        settle();
        tap("Alliance_Fleet/Button_lianmeng");
        settle();
    }

    [[nodiscard]] std::string toastSeen() const {
        for (const std::string_view text : kResultTexts) {
            if (sees(text)) return std::string{text};
        }
        return {};
    }

    void answer(int request, std::string code) {
        server.push(GC_COMMON_RESULT_MSG, {request, std::move(code)});
        frames();
    }
};

/// A result that no request of a screen's is waiting for, as a server may push it or as the answer to a
/// request that another screen made, is told by none of the screens that send fleets or bring them back,
/// and closes or moves none.
TEST_F(SendAnswers, AResultThatNoScreenAskedForIsToldByNone) {
    const struct {
        std::string_view screen;
        std::function<void(SendAnswers&)> open;
    } screens[] = {
        {"Ship_Expedition", &SendAnswers::openSendList},
        {"Ship_March",
         [](SendAnswers& test) {
             l_command->createModule(modules::Ship_March);
             test.settle();
         }},
        {"Player_Mine",
         [](SendAnswers& test) {
             l_command->createModule(modules::Player_Mine, test.shownStar(star(3, StarType::Beacon)));
             test.settle();
         }},
        {"Alliance_Fleet", &SendAnswers::openBeaconFleets},
        {"Alliance_Mine",
         [](SendAnswers& test) {
             l_command->createModule(modules::Alliance_Mine, test.shownStar(star(5, StarType::MainGalaxy)));
             test.settle();
         }},
    };
    for (const auto& each : screens) {
        SCOPED_TRACE(each.screen);
        each.open(*this);
        ASSERT_TRUE(l_command->getModuleByName(each.screen));
        for (const int request : {CG_GOBATTLE.id, CG_CANCEL_QUEUE.id}) {
            for (const char* code : {"1", "2", "3", "5", "26", "27", "31", "33", "77"}) {
                answer(request, code);
                EXPECT_EQ(toastSeen(), "") << request << " " << code;
                EXPECT_TRUE(l_command->getModuleByName(each.screen)) << request << " " << code;
            }
        }
        EXPECT_FALSE(l_command->getModuleByName(modules::Ship_March) && each.screen != "Ship_March");
        l_framework->closeAllPanel();
        for (const std::string_view name : {"Alliance_Fleet", "Player_Mine", "Alliance_Mine"})
            l_command->destoryModule(name);
        settle();
    }
}

/// Two screens wait for a send's result: each answer, in the order sent, reaches its own asker alone.
TEST_F(SendAnswers, EachOfTwoSendsIsToldByTheScreenThatAsked) {
    openBeaconFleets();
    tap("Alliance_Fleet/Alliance_Fleet_Item/Button_PZ");
    settle();
    ASSERT_FALSE(l_command->getModuleByName(modules::Alliance_Fleet));
    openSendList();
    tap("Ship_Expedition/viewItem1/Button_Expedition");
    settle();
    const auto sent = server.sent(CG_GOBATTLE);
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0].armyId, kAllianceFleet);
    EXPECT_EQ(sent[1].armyId, kFleet);

    // The beacon's refusal: its panel says its one text and closes; the send list neither speaks nor goes.
    answer(CG_GOBATTLE.id, "27");
    EXPECT_TRUE(sees("The fleet could not set out for the beacon."));
    EXPECT_FALSE(sees("That fleet is no longer free."));
    EXPECT_FALSE(l_command->getModuleByName(modules::Player_Mine));
    EXPECT_TRUE(l_command->getModuleByName(modules::Ship_Expedition));
    wait(5);

    answer(CG_GOBATTLE.id, "1");
    EXPECT_TRUE(sees("Done: your fleet is on its way."));
    EXPECT_FALSE(l_command->getModuleByName(modules::Ship_Expedition));
    EXPECT_TRUE(l_command->getModuleByName(modules::Ship_March));
}

/// The march list tells how its own recall went, and not how a recall from the job strip went before it.
TEST_F(SendAnswers, TheMarchListTellsItsOwnRecallAlone) {
    recallMarch({}, 1, RecallOption::Recall);
    l_command->createModule(modules::Ship_March);
    settle();
    tap("Ship_March/ShipMarch_Item/image_bg");
    settle();
    tap("Ship_March/ShipMarch_Item/Button_zhaohui");
    settle();
    ASSERT_THAT(server.sent(CG_CANCEL_QUEUE), SizeIs(2));

    answer(CG_CANCEL_QUEUE.id, "3");
    EXPECT_EQ(toastSeen(), "");
    answer(CG_CANCEL_QUEUE.id, "2");
    EXPECT_EQ(toastSeen(), "Your fleets are back on their way home.");
}

}  // namespace
}  // namespace qf
