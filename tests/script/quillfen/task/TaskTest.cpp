/*
 * Checks the mission rules at two levels. The first tests call plain functions on hand-built
 * records and compare order, grouping, texts and reward entries. The later ones run a test client:
 * server messages are pushed into the profile, modules are opened by command, and the widgets or
 * logic objects are read back. Screens follow a message only after some frames, so each push or
 * click there is followed by frames, wait or settle before the screen is read.
 */
#include <limits>

#include <gmock/gmock.h>

#include "script/framework/command/Command.h"
#include "script/network/client2server/Mission.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Mission.h"
#include "script/network/server2client/Queue.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/logic/BuildingPanelLogic.h"
#include "script/quillfen/ship/logic/ShipyardInfoLogic.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/task/logic/TaskLogic.h"
#include "script/quillfen/task/logic/Task_InfoLogic.h"
#include "script/quillfen/task/model/GuidePlaces.h"
#include "script/quillfen/task/model/MissionList.h"
#include "script/quillfen/task/model/MissionRewards.h"
#include "script/quillfen/task/model/TimedMission.h"
#include "script/stores/Profile.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fills only the fields that sorting and grouping look at; the rest keep their defaults. Without a
// branch argument the record has no branch at all, which is a different input from TaskBranch{0}.
Shared<MissionRecord> mission(int id, MissionStatus status, std::optional<TaskBranch> branch = {}) {
    return std::make_shared<const MissionRecord>(
        MissionRecord{.misType = TaskType::Main, .missionId = id, .status = status, .branch = branch});
}

std::vector<int> ids(const std::vector<Shared<MissionRecord>>& missions) {
    std::vector<int> all;
    for (const auto& each : missions)
        all.push_back(each->missionId);
    return all;
}

// The finished 3 and 5 come first, then 1 and 9, which are under way, each pair by rising id. The
// claimed 2 is dropped from the list.
TEST(MissionList, ClaimableFirstThenByIdAndClaimedNeverUnderAKnownBranch) {
    using enum MissionStatus;
    // The input is deliberately out of order: 9 stands first here and must come out last, so a
    // list that kept the order of arrival would fail.
    const Records<MissionRecord> missions{
        mission(9, InProgress, TaskBranch{3}), mission(3, Finished, TaskBranch{0}),
        mission(1, InProgress, TaskBranch{9}), mission(2, Claimed, TaskBranch{2}), mission(5, Finished)};
    EXPECT_THAT(ids(listedMissions(missions)), ElementsAre(3, 5, 1, 9));
    const auto branches = missionsByBranch(missions);
    EXPECT_THAT(ids(branches.at(TaskBranch::Other)), ElementsAre(3, 5, 1)) << "0, 9 and none are Other";
    EXPECT_THAT(ids(branches.at(TaskBranch::Production)), ElementsAre(9));
    // at() throws on a missing key, so this line also proves that Build has an entry although its
    // one mission, 2, is claimed.
    EXPECT_THAT(branches.at(TaskBranch::Build), IsEmpty()) << "a branch of claimed missions keeps its header";
    EXPECT_EQ(TaskBranchName(TaskBranch{0}), "Other");
}

// The bar is held between 0 and 100: 5 of 3 gives 100 and -3 of 5 gives 0, while the text repeats
// the sent value unchanged. A goal of zero must not be divided by, and a value that is no number,
// such as "many", gives an empty bar.
TEST(MissionList, ProgressShowsWhatWasSentAndABarOnlyForANumberTowardsAGoal) {
    const struct {
        std::string param;
        std::optional<double> goal;
        std::string text;
        double percent;
    } cases[]{{"1", 4, "1/4", 25},           {"5", 3, "5/3", 100},     {"2", 0, "2/0", 0},
              {"2", std::nullopt, "2/1", 0}, {"many", 5, "many/5", 0}, {"-3", 5, "-3/5", 0}};
    for (const auto& each : cases) {
        // A missing goal and a goal of 0 both set goal to 0 here and differ only in goal_num. The
        // texts "2/1" and "2/0" therefore show that the optional field decides, with 1 written
        // when it is absent.
        const MissionRecord record{.param = each.param, .goal = each.goal.value_or(0), .goal_num = each.goal};
        EXPECT_EQ(progressText(record), each.text);
        EXPECT_EQ(progressPercent(record), each.percent) << each.text;
    }
}

TEST(MissionRewards, KindsOutsideTheAwardsAreLeftOutOfThePopUp) {
    // Kinds 0 and 18 are dropped without leaving gaps: the second and fourth rewards become
    // entries 0 and 1, still in the order they were sent.
    const MissionRecord record{.rewardList = {{.rtype = AwardType{0}, .num = 5},
                                              {.rtype = AwardType::Award4, .num = 400},
                                              {.rtype = AwardType{18}, .num = 1},
                                              {.rtype = kShipTemplateAward, .id = 40101, .num = 2}}};
    const auto entries = rewardEntries(record);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].rtype, 4);
    EXPECT_EQ(entries[1].id, 40101);
}

struct GuidePlaces : testing::Test, test::TestClient {
    static constexpr int kIdle = toInt(BuildingState::Idle);
    static constexpr int kRemoved = toInt(BuildingState::Removed);
};

// Each row reads pad, building id, level, state. For building 2 the removed row has level 0, lower
// than the 6 on pad 8, so the lowest-level search would pick pad 7 if it did not skip removed
// buildings. For building 7, pads 5 and 6 are taken and 9 is the next one of its foundation.
TEST_F(GuidePlaces, RemovedBuildingsLeaveTheirPadsFreeAndAreNeverTheOneToOpen) {
    // The radar has one pad, 19; the shipyards share 5, 6 and 9 to 14.
    server.push(GC_GETBUILDING, {{{19, 13, 5, kIdle},
                                  {5, 7, 4, kIdle},
                                  {6, 8, 2, kIdle},
                                  {7, 2, 0, kRemoved},
                                  {8, 2, 6, kIdle},
                                  {21, 2, 9, kIdle}}});
    EXPECT_EQ(freeSlotFor(13), std::nullopt);
    EXPECT_EQ(freeSlotFor(7), 9) << "the lowest free pad of the shipyards' foundation";
    EXPECT_EQ(freeSlotFor(2), 7) << "a removed building's pad";
    EXPECT_EQ(lowestLevelBuilding(2)->indexId, 8);
    EXPECT_EQ(highestLevelBuilding(2)->indexId, 21);
    EXPECT_EQ(firstBuilding(3), nullptr);

    // The same pad sent again as removed turns both answers round: the radar's only pad becomes
    // free, and there is no radar left to open.
    server.push(GC_GETBUILDING, {{{19, 13, 0, kRemoved}}});
    EXPECT_EQ(freeSlotFor(13), 19);
    EXPECT_EQ(highestLevelBuilding(13), nullptr);
}

// Opens the missions screen on the main tab before the list arrives, so the tests start from a
// screen that was filled by a message. Mission 1005 keeps the default status and 1010 has status
// 1, which makes it claimable.
struct MissionScreens : testing::Test, test::TestClient {
    MissionScreens() {
        l_command->createModule(modules::Task, TaskType::Main);
        settle();
        server.push(GC_GET_MISSION_LIST,
                    {.misType = 2, .missionList = {{.missionId = 1005}, {.missionId = 1010, .status = 1}}});
        wait(1);
    }
    // Looks the mission up in the profile on each call, so the answer follows the latest messages
    // and turns to null once a claimed mission has left the list.
    static Shared<MissionRecord> held(int id) {
        for (const auto& each : l_profile->task->getTaskListByType(TaskType::Main)) {
            if (each->missionId == id) return each;
        }
        return nullptr;
    }
    // Plays the server's answer to a claim. The answer names the request and a result but no
    // mission, so the client has to remember which mission it asked for.
    void claimed(std::string result = "1") {
        server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_COMPLETE_MISSION.id, .result = std::move(result)});
        frames(3);
    }
    static bool open(std::string_view name) { return l_command->getModuleByName(name) != nullptr; }
};

// The claim is for 1010 while the details show 1005. The reward therefore appears in its own
// pop-up, the details stay on 1005, and 1010 disappears from both the profile and the list.
TEST_F(MissionScreens, AClaimShowsItsRewardsInTheDetailsOnlyWhenTheyShowThatMission) {
    l_command->createModule(modules::Task_Info, held(1005));
    frames(2);
    l_profile->task->sendCompleteTaskMess(held(1010));
    claimed();
    EXPECT_TRUE(open("Task_JianLi")) << "the details show another mission";
    EXPECT_EQ(l_command->getLogic<Task_InfoLogic>(modules::Task_Info)->info()->missionId, 1005);
    EXPECT_EQ(held(1010), nullptr);
    EXPECT_EQ(shown("Task/listView_bag/1010"), nullptr);

    // The first answer has used up the waiting claim. If this second one were still matched to a
    // mission, it could touch the details of 1005, which must stay open.
    claimed();
    EXPECT_TRUE(open("Task_Info")) << "a result with no claim waiting changes nothing";
}

// The two missions need different buttons, and either one must stand at half the width of the bar
// when it is alone.
TEST_F(MissionScreens, TheDetailsShowTheirOneButtonInTheMiddleOfTheBar) {
    // 1005 is under way (Go), 1010 is done (claim).
    for (const int id : {1005, 1010}) {
        l_command->createModule(modules::Task_Info, held(id));
        frames(2);
        // Collects whichever of the two buttons is shown, so the size check catches both a missing
        // button and two at once.
        std::vector<Node*> buttons;
        for (const char* path : {"Task_Info/Button_Link", "Task_Info/Button_Ceate"}) {
            if (Node* button = shown(path)) buttons.push_back(button);
        }
        ASSERT_EQ(buttons.size(), 1U) << id;
        const Node& bar = *shown("Task_Info/Image_29");
        EXPECT_DOUBLE_EQ(buttons.front()->position().x, bar.size().width / 2) << id;
        // The details are closed and settled before the next round, so that 1010 is not judged by
        // the screen built for 1005.
        l_command->destoryModule(modules::Task_Info);
        settle();
    }
}

// An id is unique only within its kind, so a trigger must match both. The first one carries kind 1
// and progress 7 and must leave the text at "/1", an empty progress with the default goal; the
// second carries kind 2, the main missions, and changes it to "1/1".
TEST_F(MissionScreens, TheDetailsFollowOnlyTheirOwnKindsTriggerAndATimedRunWithoutDetailsLeavesTheQueueFree) {
    l_command->createModule(modules::Task_Info, held(1005));
    frames(2);
    server.push(GC_MISSION_TRIGGER, {{.missionId = 1005, .param = "7", .status = 1}, 1});
    frames(2);
    EXPECT_EQ(textOf("Task_Info/Text_ZD"), "/1") << "a daily mission of the same id is another mission";
    server.push(GC_MISSION_TRIGGER, {{.missionId = 1005, .param = "1", .status = 1}, 2});
    frames(2);
    EXPECT_EQ(textOf("Task_Info/Text_ZD"), "1/1");
    l_command->destoryModule(modules::Task_Info);

    tap("Task/button_ship");
    server.push(GC_GET_MISSION_LIST, {.misType = 3, .missionList = {{.missionId = 201}}});
    // This queue record has no param and so names no mission. Mission 201 must keep offering
    // "Start" instead of being taken for the one that is running.
    server.push(GC_UPDATE_QUEUE, {.id = 5, .queueType = 1009, .nextTime = 1});
    wait(1);
    EXPECT_EQ(l_command->getLogic<TaskLogic>(modules::Task)->refreshType(), 1)
        << "a list without a refresh time";
    EXPECT_EQ(textOf("Task/listView_bag/201/label_receive"), "Start");
}

// With the clock at 1'000'000'000'000, subtracting it from the smallest Long would overflow, and a
// wrapped result could look like a huge time left. The minimum and -1 must count as over, the
// maximum as still to come.
TEST_F(MissionScreens, ATimedRunThatEndsAtEitherEndOfTheClockRangeIsOverOrStillToCome) {
    using Limits = std::numeric_limits<Long>;
    server.push(GC_RES_SERVER_TIME, {1'000'000'000'000});
    server.push(GC_GET_MISSION_LIST, {.misType = 3, .missionList = {{.missionId = 201}}});
    const auto& timed = l_profile->task->getTaskListByType(TaskType::Time);
    ASSERT_EQ(timed.size(), 1U);
    for (const Long nextTime : {Limits::min(), Long{-1}, Limits::max()}) {
        // The param ties the queue record to mission 201 and marks it unfinished, so the button
        // stays SpeedUp even when the end time has passed.
        server.push(GC_UPDATE_QUEUE, {.id = 5,
                                      .queueType = 1009,
                                      .nextTime = nextTime,
                                      .param = R"({"missionBeanId":201,"isFinished":0})"});
        frames(2);
        const TimedState state = timedStateOf(*timed.front());
        ASSERT_EQ(state.button, TimedButton::SpeedUp) << nextTime;
        EXPECT_EQ(state.leftMillis > 0, nextTime > 0) << nextTime;
    }
}

TEST_F(MissionScreens, TheGoButtonPicksTheYardByShipTypeAndOnlyClosesWhereThereIsNowhereToGo) {
    const auto kind = [](int finishType, std::optional<std::string> goalParam = {}) {
        return std::make_shared<const MissionRecord>(MissionRecord{.misType = TaskType::Main,
                                                                   .missionId = 1005,
                                                                   .finishType = finishType,
                                                                   .goal_num = 1,
                                                                   .goal_param = std::move(goalParam)});
    };
    // Opens the details for a record, presses Go and tells whether the details are still open. The
    // answer is taken before the module is destroyed, and destroying it lets the next call start
    // without leftovers.
    const auto goFrom = [&](Shared<MissionRecord> record) {
        l_command->createModule(modules::Task_Info, std::move(record));
        frames(2);
        l_command->getLogic<Task_InfoLogic>(modules::Task_Info)->showTaskGuide();
        frames(2);
        const bool stays = open("Task_Info");
        l_command->destoryModule(modules::Task_Info);
        frames(2);
        return stays;
    };
    // Kinds 8 and 102 keep the details open; the four after them close them, among them kind 2
    // with a parameter that is not a technology id.
    EXPECT_TRUE(goFrom(kind(8)));
    EXPECT_TRUE(goFrom(kind(102)));
    EXPECT_FALSE(goFrom(kind(0)));
    EXPECT_FALSE(goFrom(kind(110)));
    EXPECT_FALSE(goFrom(kind(2, "no technology")));
    EXPECT_FALSE(goFrom(kind(10)));

    // The shipyards: the light one for ship types 1 and 2, the heavy one for 3 and 4, the platforms else; a
    // yard turns to the list of frigates or carriers, which is not its first.
    server.push(GC_GETBUILDING, {{{5, 7, 4, 1}, {6, 8, 2, 1}, {4, 6, 3, 1}}});
    for (const auto& [shipType, yard, list] :
         {std::tuple{"2", "Light Shipyard", std::optional{ShipType::Type2}},
          std::tuple{"4", "Heavy Shipyard", std::optional{ShipType::Type4}},
          std::tuple{"9", "Defense Grid", std::optional<ShipType>{}}}) {
        EXPECT_FALSE(goFrom(kind(4, shipType)));
        // The building panel is not there as soon as the details close, so it gets time to open
        // before it is looked for.
        wait(1);
        EXPECT_TRUE(open("BuildingPanel")) << shipType;
        EXPECT_TRUE(sees(yard)) << shipType;
        const auto* panel = l_command->getLogic<BuildingPanelLogic>(modules::BuildingPanel);
        // A missing panel and a panel without shipyard lists both end as nullopt below. For the
        // platforms, ship type 9, that is the expected value, which is why the panel itself is
        // checked first.
        const auto* lists = panel ? panel->buildingInfo<ShipyardInfoLogic>() : nullptr;
        EXPECT_EQ(lists ? lists->shownType() : std::nullopt, list) << shipType;
        l_command->destoryModule(modules::BuildingPanel);
        frames(2);
    }

    // Kind 12 is answered inside the missions screen by switching its tab to Daily. The tab has to
    // be read before that screen is destroyed for the last case.
    EXPECT_FALSE(goFrom(kind(12)));
    EXPECT_EQ(l_command->getLogic<TaskLogic>(modules::Task)->tabType(), TaskType::Daily);
    l_command->destoryModule(modules::Task);
    frames(2);
    EXPECT_FALSE(goFrom(kind(11))) << "the missions screen is gone: the details only close";
}

}  // namespace
}  // namespace qf
