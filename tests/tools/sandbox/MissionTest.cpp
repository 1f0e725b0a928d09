/*
 * Tests missions and targets in the sandbox: claiming rewards, counting deeds, following the state
 * of the base, and scoring the personal and world targets. Deeds are fed in directly with
 * countDeed(), and time is moved with pass(), after which the tests read the mission state or the
 * messages pushed to the client. Goals and rewards come from the sample sheets, so most
 * expectations are worked out from the sheet's own rows. The claim and ranking tests use the
 * veteran, the counting tests a new player.
 */
#include <set>

#include <gtest/gtest.h>

#include "script/base/enum/Enum_Ship.h"
#include "script/base/enum/Enum_Task.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Mission.h"
#include "script/network/server2client/Common.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Ship.h"

namespace qf::sandbox {
namespace {

/// Ten corvettes of the built-in design 40101, and 100 fuel.
constexpr int kShipMission = 1004;
constexpr int kDart = 40'101;

// Adds up the free stacks of one design; ships in any other state are left out, and no match gives
// 0.
Long atRest(Player& player, int designId) {
    Long ships = 0;
    for (const WireSoldier& stack : player.state<ShipsState>().stacks) {
        if (stack.templateId == designId && stack.flag == toInt(StageType::Free)) ships += stack.num;
    }
    return ships;
}

class SandboxMissions : public test::VeteranSandbox {};

TEST_F(SandboxMissions, AClaimGivesTheShipsThatTheMissionPromises) {
    // The mission is put on the list with status 1, ready to be claimed, so that its goal need not
    // be played through.
    player.state<MissionState>().main.push_back({.missionId = kShipMission, .param = "10", .status = 1});
    const Long before = atRest(player, kDart);

    const CompleteMissionMessage claim{.misType = toInt(TaskType::Main), .missionId = kShipMission};
    client.send(CG_COMPLETE_MISSION, claim);
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
    EXPECT_EQ(atRest(player, kDart), before + 10);
    client.send(CG_COMPLETE_MISSION, claim);
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "3") << "claimed, so gone from the list";
    // The second claim is refused and gives no ships either: the ten are paid once.
    EXPECT_EQ(atRest(player, kDart), before + 10);
}

// The world target's rank is the player's place on the ranking that it lists, whatever the score.
TEST_F(SandboxMissions, TheWorldRankIsThePlayersPlaceOnTheRanking) {
    // Zero deeds leave the score as it is and 50,000 may raise it, so rank and place are compared
    // for two scores.
    for (const Long deeds : {Long{0}, Long{50'000}}) {
        countDeed(player, MissionGoal::ResourcesGatheredToday, deeds);
        client.send(CG_GET_WORLD_TARGET);
        const auto target = client.last(GC_GET_WORLD_TARGET);
        client.send(CG_GET_WORLD_HISRANK);
        const auto ranking = client.last(GC_GET_WORLD_HISRANK).rankList;
        const auto self = std::ranges::find(ranking, player.identity.roleName, &WireWorldRank::roleName);
        ASSERT_NE(self, ranking.end()) << deeds;
        EXPECT_EQ(self->rank, target.rank) << deeds;
        EXPECT_EQ(self->rankScore, target.selfWorldScore) << deeds;
        // Ranks start at 1: the first entry of the list, at offset 0, has to carry rank 1.
        EXPECT_EQ(self - ranking.begin() + 1, self->rank) << deeds;
    }
}

class SandboxMissionCounts : public test::NewSandbox {
protected:
    // Replaces the list with this one mission at a count of 0, so nothing from an earlier round
    // plays in. The reference is good until the list is next replaced or grows.
    WireMission& only(std::vector<WireMission>& list, int missionId) {
        list = {{.missionId = missionId, .param = "0"}};
        return list.front();
    }
};

// Every goal of the sample missions that counts deeds counts the deed that it names, up to its number.
TEST_F(SandboxMissionCounts, EachDeedGoalOfTheSampleSheetsCountsItsDeed) {
    const auto& main = player.sheets.quest_main_quest;
    const auto& daily = player.sheets.quest_daily_quest;
    // Goals that go up by a deed, against the standing ones below, which are not tested here. A
    // main mission with a goal in neither set fails the test, so a new kind of goal has to be
    // sorted into one of them.
    const std::set<MissionGoal> deeds{
        MissionGoal::ShipsBuilt,       MissionGoal::RaidersBeaten,      MissionGoal::DailyMissionsDone,
        MissionGoal::CampaignWins,     MissionGoal::ConstructionsToday, MissionGoal::RaidersBeatenToday,
        MissionGoal::FuelRefinedToday, MissionGoal::DonationsToday,     MissionGoal::CampaignWinsToday};
    const std::set<MissionGoal> standing{MissionGoal::Building, MissionGoal::Research,
                                         MissionGoal::HourlyYield, MissionGoal::BuildingsOwned,
                                         MissionGoal::InAlliance};
    auto& missions = player.state<MissionState>();
    for (const int id : main.sortedIds()) {
        const MissionGoal goal{main.getGoal<int>(id)};
        ASSERT_TRUE(deeds.contains(goal) || standing.contains(goal)) << "mission " << id;
        if (!deeds.contains(goal)) continue;
        WireMission& mission = only(missions.main, id);
        // A missing or unreadable parameter gives subject 0, which stands for any subject.
        const int subject = toWholeNumber(main.getGoalParam(id)).value_or(0);
        const int number = main.getGoalNum<int>(id);
        // A deed of a different subject: a mission bound to subject 7 ignores one for 1007 and
        // stays at "0", while one with subject 0 counts it and shows "1".
        countDeed(player, goal, 1, subject + 1000);
        EXPECT_EQ(mission.param, subject == 0 ? "1" : "0") << "another subject counts for mission " << id;
        // Five more than needed, to show that the count stops at the goal: with a goal of 10,
        // fifteen more deeds still read "10".
        countDeed(player, goal, number + 5, subject);
        EXPECT_EQ(mission.param, std::to_string(number)) << id;
        EXPECT_EQ(mission.status, 1) << id;
    }
    for (const int id : daily.sortedIds()) {
        const MissionGoal goal{daily.getGoal<int>(id)};
        // Daily missions may have deed goals alone; a standing goal fails here.
        ASSERT_TRUE(deeds.contains(goal)) << "daily mission " << id;
        WireMission& mission = only(missions.daily, id);
        // Exactly the number asked for is enough to complete it.
        countDeed(player, goal, daily.getGoalNum<int>(id));
        EXPECT_EQ(mission.status, 1) << id;
        EXPECT_EQ(client.last(GC_MISSION_TRIGGER).missionId, id) << "the client is told";
    }
}

TEST_F(SandboxMissionCounts, DailyCountsStartAfreshEachDayAndMainOnesFollowTheBase) {
    auto& missions = player.state<MissionState>();
    WireMission& daily = only(missions.daily, 105);  // two campaign wins today
    countDeed(player, MissionGoal::CampaignWinsToday);
    EXPECT_EQ(daily.param, "1");
    pass(kDay);
    // Read from the list again, not through the reference taken above, which would dangle if the
    // new day refills the list.
    EXPECT_EQ(missions.daily.front().param, "0");
    EXPECT_EQ(client.last(GC_GET_MISSION_LIST).misType, toInt(TaskType::Daily));

    // "Reach Command Center Lv.5" reads the centre's level on the way.
    WireMission& main = only(missions.main, 1006);
    // Standing goals are brought up to date as time passes, not by a deed, so a second has to go
    // by before the level shows.
    pass(kSecond);
    EXPECT_EQ(main.param, "1");
    for (WireBuilding& building : player.state<BuildingsState>().buildings) {
        if (building.buildingId == 1) building.level = 5;
    }
    // The level was written straight into the state, and the mission takes it up on the next
    // second: 5 of 5 completes it.
    pass(kSecond);
    EXPECT_EQ(main.param, "5");
    EXPECT_EQ(main.status, 1);
}

// Each target mission of the sample sheets gains its points, and a world one its medals, from the deed that
// its goal names, once for each whole number of its goal; the client hears the target that moved.
TEST_F(SandboxMissionCounts, EachTargetMissionScoresItsDeed) {
    const auto personal = [&] {
        client.send(CG_GET_PERSONAL_TARGET);
        return client.last(GC_GET_PERSONAL_TARGET);
    };
    const auto world = [&] {
        client.send(CG_GET_WORLD_TARGET);
        return client.last(GC_GET_WORLD_TARGET);
    };
    const auto& personalSheet = player.sheets.target_personal_target;
    int counted = 0;
    for (const std::string& id : StringUtil::split(personal().missionIds, ',')) {
        const MissionGoal goal{personalSheet.getGoal<int>(id)};
        // A target mission without a goal cannot score and is passed over.
        if (toInt(goal) == 0) continue;
        // A goal number of 0 is treated as 1, so that each deed scores.
        const Long per = std::max<Long>(personalSheet.getGoalNum<Long>(id), 1);
        const int before = personal().personalScore;
        // One deed short of the number must give nothing. With a number of 1 there is no such step
        // to test.
        if (per > 1) {
            countDeed(player, goal, per - 1);
            EXPECT_EQ(personal().personalScore, before) << "short of its number, mission " << id;
        }
        // With a number of 100, the 99 deeds above and this one make a single reward. With a
        // number of 1, two deeds are counted at once and have to pay twice.
        countDeed(player, goal, per == 1 ? 2 : 1);
        const int gained = toWholeNumber(personalSheet.getRewards(id)).value_or(0) * (per == 1 ? 2 : 1);
        // No request goes out between the deed and this check, so the new score has to come from a
        // message that the server pushed.
        EXPECT_EQ(client.last(GC_GET_PERSONAL_TARGET).personalScore, before + gained)
            << "pushed, mission " << id;
        ++counted;
    }
    const auto& worldSheet = player.sheets.target_world_target;
    for (const std::string& id : StringUtil::split(world().missionIds, ',')) {
        const MissionGoal goal{worldSheet.getGoal<int>(id)};
        if (toInt(goal) == 0) continue;
        const Long per = std::max<Long>(worldSheet.getGoalNum<Long>(id), 1);
        // The whole answer is kept, because own score, world total and medals are all compared
        // with it.
        const auto before = world();
        if (per > 1) {
            countDeed(player, goal, per - 1);
            EXPECT_EQ(world().selfWorldScore, before.selfWorldScore) << "short of its number, mission " << id;
        }
        countDeed(player, goal, 1);
        const auto after = client.last(GC_GET_WORLD_TARGET);
        EXPECT_EQ(after.selfWorldScore, before.selfWorldScore + worldSheet.getRewards<int>(id)) << id;
        // The player's points go into the world total as well, by the same amount; medals have a
        // column of their own.
        EXPECT_EQ(after.worldTotalScore, before.worldTotalScore + worldSheet.getRewards<int>(id)) << id;
        EXPECT_EQ(after.selfWorldMedal, before.selfWorldMedal + worldSheet.getRewardsMedal<int>(id)) << id;
        ++counted;
    }
    // If the missions were all passed over, the loops would succeed without checking anything.
    EXPECT_GE(counted, 5);
    // A deed that no target counts leaves both where they were.
    const int score = personal().personalScore;
    const int worldScore = world().selfWorldScore;
    countDeed(player, MissionGoal::DonationsToday, 3);
    EXPECT_EQ(personal().personalScore, score);
    EXPECT_EQ(world().selfWorldScore, worldScore);
}

// The personal target runs a day at a time: its points start over when the day is out, and an open screen is
// told.
TEST_F(SandboxMissionCounts, ThePersonalTargetStartsOverEachDay) {
    const auto personal = [&] {
        client.send(CG_GET_PERSONAL_TARGET);
        return client.last(GC_GET_PERSONAL_TARGET);
    };
    const auto& sheet = player.sheets.target_personal_target;
    const auto ids = StringUtil::split(personal().missionIds, ',');
    // The first mission with a goal, since one without could never raise the score that the test
    // needs.
    const auto scoring =
        std::ranges::find_if(ids, [&](const std::string& id) { return sheet.getGoal<int>(id) != 0; });
    ASSERT_NE(scoring, ids.end());
    const auto began = personal().lastRefreshTime;
    // Just enough deeds for one reward.
    countDeed(player, MissionGoal{sheet.getGoal<int>(*scoring)},
              std::max<Long>(sheet.getGoalNum<Long>(*scoring), 1));
    ASSERT_GT(personal().personalScore, 0);

    // One second short of a day keeps the points; the two seconds after that carry the clock one
    // second past it.
    pass(kDay - kSecond);
    EXPECT_GT(personal().personalScore, 0) << "still the first day";
    pass(2 * kSecond);
    const auto pushed = client.last(GC_GET_PERSONAL_TARGET);
    EXPECT_EQ(pushed.personalScore, 0);
    // The new day is dated from the end of the old one, not from the moment at which the change
    // was noticed.
    EXPECT_EQ(pushed.lastRefreshTime, began + kDay);

    // Away for a week and a half: the day that runs began at a whole number of days from the first.
    pass(7 * kDay + kDay / 2);
    // About eight and a half days have gone by since the start: the first day and a second, then
    // seven and a half more. Eight are complete, so the current one began at 8 days.
    EXPECT_EQ(personal().lastRefreshTime, began + 8 * kDay);
}

}  // namespace
}  // namespace qf::sandbox
