/*
 * Checks how the item, VIP and mission stores, and the screen opened for a waiting seven-day gift,
 * react to server messages. The fixture loads small sheets first; a test then pushes messages,
 * sometimes makes a store send a request, and compares what is held, what was sent and what the
 * signals told. The sheets decide which items and main missions may be held, so ids 7, 8, 500000
 * and mission 1 recur because they are the ones listed. Steps within a test build on the state
 * that earlier pushes left, so their order matters.
 */
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "script/network/client2server/Mission.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/packs/Modules.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Packs.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Task.h"
#include "script/stores/Profile_Vip.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Item.h"
#include "script/stores/signal/Signal_Mission.h"
#include "tests/support/StoreTest.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

// Sheet text puts # between rows and @ between cells, with the column names first. The piece
// 8@Core@core@4@1@5 is thus item 8 with type 4, branch 1 and quality 5.
struct BelongingsStores : test::StoreTest {
    BelongingsStores() {
        sheets.add("Item_Item_Use",
                   "id@Item_Name@Item_Icon@Item_Type@Item_Branch@Item_Quality#7@Crate@crate@1@2@3#8@Core@"
                   "core@4@1@5");
        sheets.add("Item_Item_Equip", "id@Item_Name@Item_Icon#500000@Gun@gun");
        sheets.add("VIP_vip_privilege",
                   "id@vip_point@vip_effect_value2@vip_effect_desc9#1@10@300@Ninth#2@40@600@#11@99@0@");
        // The three reward columns are parallel lists split at the bar. Position one pairs type 13
        // with id 7 and number 5, position two pairs type 2 with number 100, and position three
        // has a type and a number but no id.
        sheets.add("Quest_main_quest",
                   "id@name@goal@goal_num@branch@rewards_type@rewards_id@rewards_num#1@Dig@6@3@2@13|2|13@7||@"
                   "5|100|1");
    }

    // These references are bound when the fixture is built, so they hold only while the profile
    // keeps the same store objects.
    Profile_Item& item = *l_profile->item;
    Profile_Vip& vip = *l_profile->vip;
    Profile_Task& task = *l_profile->task;
};

TEST_F(BelongingsStores, ItemUpdatesAddChangeAndRemoveEvenBeforeTheList) {
    test::Heard updates{g_signal_UPDATE_ITEM};
    // No full list has arrived yet, and the update still creates records for 7 and 8. Item 9 comes
    // with a count of 0 and has no row.
    server.push(GC_UPDATE_ITEM, {{{7, 5}, {8, 1}, {9, 0}}});
    const auto crate = item.getItemInfoWithId(7);
    EXPECT_EQ(crate->icon, "image/icon/item/crate.png");
    EXPECT_THAT(item.getItemListWithTypeAndBranch(ItemType::Resources, ItemBranch::Titanium),
                ElementsAre(crate));

    server.push(GC_UPDATE_ITEM, {{{7, 2}, {8, 0}}});
    // The pointer was taken before this message, so seeing 2 through it proves that the record is
    // changed in place. Holders of a record rely on that.
    EXPECT_EQ(crate->num, 2);
    EXPECT_THAT(item.getItemList(), ElementsAre(crate));
    // The signal passes on the entries of the message, so listeners also learn of item 8, which
    // the count of 0 has just removed.
    EXPECT_THAT(updates.all.back(), ElementsAre(FieldsAre(7, 2), FieldsAre(8, 0)));

    // A full list replaces the holdings instead of merging: 7 is missing from it and drops to 0.
    server.push(GC_RE_ITEM_LIST, {{{8, 4}}});
    EXPECT_EQ(item.getItemCount(7), 0);
    EXPECT_EQ(item.getItemCount(8), 4);
}

TEST_F(BelongingsStores, KeepsNoItemNorMissionThatItsSheetDoesNotList) {
    ReItemListMessage bag;
    // Of these 2,000 ids just 7 and 8 have rows. The flood of updates further down tests the same
    // filter on the other message, so that neither path lets the bag grow with unknown ids.
    for (int id = 1; id <= 2'000; ++id)
        bag.itemList.push_back({id, 3});
    bag.itemList.push_back({500'000, 1});
    server.push(GC_RE_ITEM_LIST, bag);
    for (int id = 2'001; id <= 22'000; ++id)
        server.push(GC_UPDATE_ITEM, {{{id, 1}}});
    // One message mixes an unknown id with a known one. The unknown one must be dropped without
    // losing the new count of 9 for item 8.
    server.push(GC_UPDATE_ITEM, {{{500'001, 1}, {8, 9}}});
    std::vector<int> held;
    for (const auto& each : item.getItemList())
        held.push_back(each->itemId);
    EXPECT_THAT(held, ElementsAre(7, 8, 500'000));
    EXPECT_EQ(item.getItemCount(8), 9);

    GetMissionListBackMessage main{.misType = toInt(TaskType::Main)};
    for (int id = 1; id <= 2'000; ++id)
        main.missionList.push_back({.missionId = id});
    server.push(GC_GET_MISSION_LIST, main);
    for (int id = 2'001; id <= 22'000; ++id) {
        server.push(GC_MISSION_TRIGGER, {{.missionId = id}, toInt(TaskType::Main)});
        // Mission 1 is listed as a main mission, so what keeps this one out is its kind, 4.
        server.push(GC_MISSION_TRIGGER, {{.missionId = 1}, 4});
    }
    server.push(GC_GET_MISSION_LIST, {.misType = 4, .missionList = {{.missionId = 1}}});
    EXPECT_THAT(task.getTaskListByType(TaskType::Main),
                ElementsAre(testing::Pointee(testing::Field(&MissionRecord::missionId, 1))));
    EXPECT_FALSE(task.hasTaskList(TaskType{4})) << "a kind that is none of the three";
}

TEST_F(BelongingsStores, VipItemsRefreshTheVipStateAndOnlyASuccessfulUseReachesTheTutorial) {
    test::Heard results{g_signal_USE_ITEM_BACK};
    test::Heard reports{g_signale_Guide_Trigger};
    // Two requests are expected from the three entries: 402118 and 300009 ask for the VIP state,
    // the latter even with a count of 0, while 7 does not.
    server.push(GC_UPDATE_ITEM, {{{402118, 1}, {7, 1}, {300009, 0}}});
    // Result 2 is a failure and result 1 a success. Both reach the result signal, but the tutorial
    // hears just of item 8.
    server.push(GC_USE_ITEM, {.itemId = 7, .result = 2});
    server.push(GC_USE_ITEM, {.itemId = 8, .result = 1});

    EXPECT_EQ(server.sent(CG_GET_VIP_INFO).size(), 2);
    EXPECT_THAT(results.all, ElementsAre(2, 1));
    EXPECT_THAT(reports.all, ElementsAre(GuideReport{GuideCondition::USE_ITEM_OK, 8}));
}

TEST_F(BelongingsStores, EquipmentAndFlagshipItemsHaveTheirOwnPictures) {
    server.push(GC_RE_ITEM_LIST, {{{500000, 1}}});
    const auto gun = item.getItemInfoWithId(500000);
    EXPECT_EQ(gun->icon, "image/icon/equip/gun.png");
    EXPECT_EQ(gun->name, "Gun");
    // Item 8 has quality 5, which its background picture carries; item 7 has quality 3 and gets a
    // picture from another set.
    EXPECT_EQ(item.getItemBgIcon(8), "image/panel/kadi_5.png");
    EXPECT_EQ(item.getItemBgIcon(7), "image/panel/daoju_di_1.png");
}

TEST_F(BelongingsStores, TheRoleHasAVipLevelOnlyWhileItIsInForce) {
    server.push(GC_GET_VIP_INFO, {.vipLv = 1, .vipEndTime = 5});
    EXPECT_EQ(l_profile->role->getRolevipLevel(), 1);
    // The 300 in the row of level 1 becomes 300,000, a factor of 1,000. The next score, 40, is the
    // point value in the row of level 2.
    EXPECT_EQ(vip.getVipInfo()->vip_expedTime, 300'000);
    EXPECT_EQ(vip.getVipInfo()->nextvipScore, 40);
    EXPECT_EQ(vip.getVipParams(1).back(), "Ninth");
    EXPECT_THAT(vip.getVipParams(11), IsEmpty());

    // With an end time of 0 the role counts as level 0, although the VIP store still reports 10.
    // Level 10 has no next score even though the sheet has a row 11 with 99 points.
    server.push(GC_GET_VIP_INFO, {.vipLv = 10, .vipEndTime = 0});
    EXPECT_EQ(l_profile->role->getRolevipLevel(), 0);
    EXPECT_EQ(vip.getVipLv(), 10);
    EXPECT_EQ(vip.getVipInfo()->nextvipScore, 0);
}

TEST_F(BelongingsStores, AWaitingSevenDayGiftTakesTheScreenOnceALoginButNotFromATutorialStep) {
    // Shows an alert panel, pushes the gift status and reports whether the panel was closed, which
    // is the sign that the gift screen took over. It destroys the modules afterwards so that one
    // call can't affect the next.
    const auto closesPanels = [this](std::string status) {
        l_command->createModule(modules::AlertPanel);
        l_framework->setPanel(*l_command->getModuleByName(modules::AlertPanel));
        server.push(GC_RE_SEVENDAY_GIFTS_LIST, {std::move(status)});
        const bool closed = !l_command->getModuleByName(modules::AlertPanel);
        l_command->destoryModuleAll();
        return closed;
    };
    // Neither the tutorial step nor the status without a 1 uses up the one opening per login: the
    // third call still closes the panel. The fourth does not, until clearing the profile starts a
    // new login.
    l_guideModel->guideId = 1;
    EXPECT_FALSE(closesPanels("2100000"));
    l_guideModel->guideId = 0;
    EXPECT_FALSE(closesPanels("2200000"));
    EXPECT_TRUE(closesPanels("2100000"));
    EXPECT_FALSE(closesPanels("2100000"));
    l_profile->clear();
    EXPECT_TRUE(closesPanels("2100000"));
}

TEST_F(BelongingsStores, ASevenDayScreenThatIsOpenAlreadyIsNotTheOneOpenedThisLogin) {
    // The screen is opened by hand here, so the pushed list must neither show a second one nor
    // count as this login's opening. That is why the same list opens it after the modules are
    // destroyed.
    l_command->createModule(modules::Packs_Seven);
    server.push(GC_RE_SEVENDAY_GIFTS_LIST, {"2100000"});
    settle();
    EXPECT_EQ(drive::findShown("Packs_Seven").size(), 1);

    l_command->destoryModuleAll();
    server.push(GC_RE_SEVENDAY_GIFTS_LIST, {"2100000"});
    EXPECT_TRUE(l_command->getModuleByName(modules::Packs_Seven));
}

TEST_F(BelongingsStores, AMissionIsDescribedCountedAndClaimed) {
    test::Heard pushed{g_signal_Mission_Update};
    // Mission 404 has no row and is dropped, which leaves mission 1 at index 0.
    server.push(GC_GET_MISSION_LIST, {.misType = 2, .missionList = {{.missionId = 1}, {.missionId = 404}}});
    server.push(GC_MISSION_TRIGGER, {{.missionId = 1, .param = "3", .status = 1}, 2});
    const auto mission = task.getTaskListByType(TaskType::Main).at(0);

    EXPECT_THAT(pushed.all, ElementsAre(mission)) << "told once it is held";
    // The finish type, 6, comes from the column named goal. The column goal_num and the pushed
    // param are both 3.
    EXPECT_EQ(std::tuple(mission->goal, mission->finishType, mission->branch),
              std::tuple(3, 6, TaskBranch::Build));
    EXPECT_EQ(mission->goal_num, 3);
    EXPECT_THAT(task.getTaskListByType(TaskType::Main), ElementsAre(mission))
        << "no row, so no mission the player could take on";
    // The third reward, type 13 without an id, is left out. Type 2 needs no id: it is kept with id
    // 0 and the amount 100.
    EXPECT_THAT(mission->rewardList,
                ElementsAre(FieldsAre(AwardType::Award13, 7, 5, "Crate", "image/icon/item/crate.png"),
                            FieldsAre(AwardType::Award2, 0, 100, "Diamonds", "")));
    EXPECT_THAT(task.getFinishTaskCountTab(), ElementsAre(Pair(TaskType::Main, 1)));

    task.sendCompleteTaskMess(mission);
    server.push(GC_COMMON_RESULT_MSG, {CG_COMPLETE_MISSION.id, "1"});
    EXPECT_THAT(server.sent(CG_COMPLETE_MISSION), ElementsAre(FieldsAre(2, 1)));
    // The kind stays in the table with a count of 0 after its last finished mission is claimed, so
    // readers must not take a present key for work to claim.
    EXPECT_THAT(task.getFinishTaskCountTab(), ElementsAre(Pair(TaskType::Main, 0)));
}

TEST_F(BelongingsStores, EachClaimResultIsForTheOldestClaimStillWaiting) {
    // Both missions have id 1 and differ by kind, so matching an answer by mission id alone would
    // confuse them.
    server.push(GC_GET_MISSION_LIST, {.misType = 2, .missionList = {{.missionId = 1, .status = 1}}});
    server.push(GC_GET_MISSION_LIST, {.misType = 1, .missionList = {{.missionId = 1, .status = 1}}});
    const auto main = task.getTaskListByType(TaskType::Main).at(0);
    const auto daily = task.getTaskListByType(TaskType::Daily).at(0);
    task.sendCompleteTaskMess(main);
    task.sendCompleteTaskMess(daily);

    const auto answer = [this](int msgId, std::string result) {
        // A result names the request it answers but not the mission, so claims are matched in the
        // order sent: first main, then daily.
        server.push(GC_COMMON_RESULT_MSG, {msgId, std::move(result)});
        return task.getCompleteTask();
    };
    EXPECT_EQ(answer(CG_COMPLETE_MISSION.id, "1"), main);
    EXPECT_EQ(answer(CG_GET_MISSION_LIST.id, "1"), main) << "another request's result matches no claim";
    EXPECT_EQ(answer(CG_COMPLETE_MISSION.id, "2"), daily);
    // The queue of claims is empty by now, so this result clears the completed task instead of
    // leaving the daily one there.
    EXPECT_EQ(answer(CG_COMPLETE_MISSION.id, "1"), nullptr) << "a result with no claim sent";
    task.sendCompleteTaskMess(nullptr);
    EXPECT_THAT(server.sent(CG_COMPLETE_MISSION), ElementsAre(FieldsAre(2, 1), FieldsAre(1, 1)));
    EXPECT_THAT(task.getTaskListByType(TaskType::Main), testing::IsEmpty()) << "granted, so gone";
    EXPECT_THAT(task.getTaskListByType(TaskType::Daily), ElementsAre(daily)) << "refused, so kept";
}

TEST_F(BelongingsStores, ASecondClaimOfAMissionWhoseClaimIsInFlightSendsNothing) {
    server.push(GC_GET_MISSION_LIST, {.misType = 2, .missionList = {{.missionId = 1, .status = 1}}});
    const auto mission = task.getTaskListByType(TaskType::Main).at(0);
    task.sendCompleteTaskMess(mission);
    task.sendCompleteTaskMess(mission);
    EXPECT_THAT(server.sent(CG_COMPLETE_MISSION), ElementsAre(FieldsAre(2, 1)));

    // The result 0 is a refusal, like the 2 in the test above. It must end the wait, or the
    // mission could not be claimed again.
    server.push(GC_COMMON_RESULT_MSG, {CG_COMPLETE_MISSION.id, "0"});
    EXPECT_EQ(task.getCompleteTask(), mission);
    task.sendCompleteTaskMess(mission);
    EXPECT_THAT(server.sent(CG_COMPLETE_MISSION), ElementsAre(FieldsAre(2, 1), FieldsAre(2, 1)))
        << "a refused claim may be tried again";
}

TEST_F(BelongingsStores, ATimeListWithoutARefreshTimeKeepsTheEarlierOne) {
    server.push(GC_GET_MISSION_LIST, {.misType = 3, .lastRefreshTime = 1000});
    server.push(GC_GET_MISSION_LIST, {.misType = 3});
    server.push(GC_GET_MISSION_LIST, {.misType = 1, .lastRefreshTime = 5000});
    // The second value is 1,000 plus 21,600,000, which is six hours in milliseconds. The 5,000
    // belongs to kind 1 and leaves the time list alone.
    EXPECT_THAT(task.getTimeInfo(), testing::Optional(FieldsAre(1000, 21'601'000)));
}

}  // namespace
}  // namespace qf
