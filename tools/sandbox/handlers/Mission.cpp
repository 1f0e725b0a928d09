/*
 * Keeps the player's main, daily and timed missions and moves them from in progress to claimable
 * to claimed. Progress comes in two ways: deeds that other handlers report are added to a
 * mission's count, while goals about what the base has are measured afresh on each tick. Both end
 * in one function that caps the count, changes the status and tells the client. Timed missions
 * become claimable when their job ends instead. A claim pays the rewards from the mission's sheet
 * row, and a claimed main mission gives way to its successor. The daily counts belong to one day
 * and must be reset before a deed of the next day is added.
 */
#include "tools/sandbox/handlers/Mission.h"

#include <algorithm>

#include "script/base/enum/Enum_Item.h"
#include "script/base/enum/Enum_Task.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Mission.h"
#include "script/network/server2client/Mission.h"
#include "script/rules/task/MissionCodes.h"
#include "script/stores/Profile_Task.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Target.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

// Kept as ints, since that is how a mission's status is stored and compared.
constexpr int kInProgress = toInt(MissionStatus::InProgress);
constexpr int kClaimable = toInt(MissionStatus::Finished);
constexpr int kClaimed = toInt(MissionStatus::Claimed);
/// How many timed missions a draw offers.
constexpr std::size_t kTimedOffer = 3;

}  // namespace

void MissionState::seedNew(Player& player) {
    main = {{.missionId = 1001, .param = "0"}};
    // The daily list takes in the whole sheet in the order of ids, unlike the timed list, which
    // holds a draw of a few.
    for (const int id : player.sheets.quest_daily_quest.sortedIds()) {
        daily.push_back({.missionId = id, .param = "0"});
    }
    draw(player);
}

// A claim of each kind waits, main missions run on several branches, and the timed ones were drawn a few
// hours ago.
void MissionState::seedVeteran(Player& player) {
    // The day stays 0 here, so the first call of startDay only notes the date and leaves these
    // seeded counts alone.
    main = {{.missionId = 1005, .param = "0"}, {.missionId = 1010, .param = "2", .status = kClaimable},
            {.missionId = 2001, .param = "1"}, {.missionId = 3002, .param = "0"},
            {.missionId = 5001, .param = "1"}, {.missionId = 6001, .param = "0"},
            {.missionId = 6002, .param = "1"}};
    daily = {{.missionId = 101, .param = "1", .status = kClaimable},
             {.missionId = 102, .param = "1"},
             {.missionId = 103, .param = "40"},
             {.missionId = 104, .param = "0"},
             {.missionId = 105, .param = "0"}};
    timed = {{.missionId = 201, .param = "0"},
             {.missionId = 202, .param = "0"},
             {.missionId = 203, .param = "0"},
             {.missionId = 204, .param = "0", .status = kClaimable}};
    // Set by hand, because these missions do not come from draw, which would stamp the present
    // time.
    lastRefreshTime = player.now() - 4 * kHour;
}

// Replaces the whole timed list, whatever the status of its missions, and starts the wait for the
// next free refresh.
void MissionState::draw(Player& player) {
    const auto ids = player.sheets.quest_time_quest.sortedIds();
    timed.clear();
    for (std::size_t i = 0; i < std::min(kTimedOffer, ids.size()); ++i) {
        // The window moves on by one row a draw and wraps around. With five ids, the first draw
        // takes rows 0, 1 and 2, the second 1, 2 and 3, and the fourth 3, 4 and 0. The loop's
        // bound keeps a short sheet from offering a row twice, and an empty one from a remainder
        // by zero.
        timed.push_back({.missionId = ids[(static_cast<std::size_t>(draws) + i) % ids.size()], .param = "0"});
    }
    ++draws;
    lastRefreshTime = player.now();
}

// The number comes from the client, so one that is no task type has to end in null, which callers
// check. The pointer leads to the state itself: changes through it are kept.
std::vector<WireMission>* MissionState::listOf(int misType) {
    switch (TaskType{misType}) {
        case TaskType::Main: return &main;
        case TaskType::Daily: return &daily;
        case TaskType::Time: return &timed;
    }
    return nullptr;
}

namespace {

/// What the client finds in the `param` of a timed mission's run.
struct TimedRun {
    int missionBeanId{};
    WIRE_FIELDS(missionBeanId)
};

// The result points into the list and is good only until that list gains or loses a mission.
WireMission* findMission(MissionState& missions, int misType, int missionId) {
    auto* list = missions.listOf(misType);
    if (!list) return nullptr;
    const auto found = std::ranges::find(*list, missionId, &WireMission::missionId);
    return found == list->end() ? nullptr : &*found;
}

GetMissionListBackMessage missionList(Player& player, const GetMissionListMessage& request) {
    auto& missions = player.state<MissionState>();
    GetMissionListBackMessage reply{.misType = request.misType};
    // An unknown type is answered with an empty list rather than with silence.
    if (const auto* list = missions.listOf(request.misType)) reply.missionList = *list;
    if (request.misType == toInt(TaskType::Time)) reply.lastRefreshTime = missions.lastRefreshTime;
    return reply;
}

void pushMission(Player& player, int misType, const WireMission& mission) {
    player.push(GC_MISSION_TRIGGER, {mission, misType});
}

/// Sets a mission's count, no higher than its number, and makes it claimable there. The client hears of
/// every change.
void setCount(Player& player, TaskType type, WireMission& mission, Long count, Long number) {
    // A count of 7 towards 5 is shown as 5. The inner max keeps the upper bound from falling below
    // the lower one, which clamp does not allow.
    const Long shown = std::clamp<Long>(count, 0, std::max<Long>(number, 0));
    // An unchanged count is not pushed again, which matters because followBase comes by on each
    // tick. A count that has reached its number goes on even if the text is the same, since the
    // status may still have to change: a goal of 0 is met by the "0" it starts with.
    if (mission.param == std::to_string(shown) && shown < number) return;
    mission.param = std::to_string(shown);
    if (shown >= number) mission.status = kClaimable;
    pushMission(player, toInt(type), mission);
}

// The count lives as text in the mission itself; text that is no whole number counts as 0.
Long countOf(const WireMission& mission) {
    return toWholeNumber(mission.param).value_or(0);
}

/// A new day starts the daily missions' counts afresh.
void startDay(Player& player, MissionState& missions) {
    // Whole days since the epoch, so the change falls at midnight UTC and not at the player's
    // local midnight.
    const Long today = player.now() / kDay;
    if (missions.day == today) return;
    const bool first = missions.day == 0;
    missions.day = today;
    // Day 0 means that no day was noted yet. The missions are then as they were seeded, and a
    // reset would wipe them.
    if (first) return;
    for (WireMission& mission : missions.daily) {
        mission.param = "0";
        // The status goes back as well, so a daily mission that was claimed yesterday can be
        // earned again, and one left unclaimed is lost.
        mission.status = kInProgress;
    }
    player.push(GC_GET_MISSION_LIST, {.misType = toInt(TaskType::Daily), .missionList = missions.daily});
}

/// How far the player's base stands towards a main goal that counts what is there rather than what was done,
/// or nothing for a goal of deeds.
std::optional<Long> standing(Player& player, MissionGoal goal, std::string_view param) {
    // A param of "12|3" gives 12 as piece 0 and 3 as piece 1. A piece that is missing or
    // unreadable gives 0.
    const auto pieces = StringUtil::split(param, '|');
    const auto piece = [&](std::size_t n) {
        return n < pieces.size() ? toWholeNumber(pieces[n]).value_or(0) : 0;
    };
    switch (goal) {
        case MissionGoal::Building: {
            // The highest level of the kind, so that "Reach Command Center Lv.5" reads 3/5 on the way.
            Long highest = 0;
            for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
                if (building.buildingId == piece(0)) highest = std::max<Long>(highest, building.level);
            }
            return highest;
        }
        case MissionGoal::Research: return player.state<TechState>().levelOf(static_cast<int>(piece(0)));
        case MissionGoal::HourlyYield: return floorToInt64(hourlyYield(player, static_cast<int>(piece(0))));
        case MissionGoal::BuildingsOwned:
            // Here the first piece is the kind of building and the second the least level: with
            // "12|3", buildings of kind 12 at levels 2, 3 and 5 count as 2.
            return static_cast<Long>(std::ranges::count_if(
                player.state<BuildingsState>().buildings, [&](const WireBuilding& building) {
                    return building.buildingId == piece(0) && building.level >= piece(1);
                }));
        case MissionGoal::InAlliance: return player.state<LeagueState>().isMember() ? 1 : 0;
        // Nothing is not the same as 0: a 0 would be written over the count that deeds have built
        // up.
        default: return std::nullopt;
    }
}

/// Main missions that count what stands follow the base: a building, a research, a yield, a membership.
void followBase(Player& player) {
    auto& missions = player.state<MissionState>();
    // Called from the tick too, so the daily list starts afresh even for a player who does
    // nothing.
    startDay(player, missions);
    const auto& sheet = player.sheets.quest_main_quest;
    for (WireMission& mission : missions.main) {
        const int id = mission.missionId;
        // A mission that is already claimable stays so, even if the base later falls below the
        // goal.
        if (mission.status != kInProgress) continue;
        const Long number = sheet.getGoalNum<int>(id);
        if (const auto reached =
                standing(player, MissionGoal{sheet.getGoal<int>(id)}, sheet.getGoalParam(id))) {
            setCount(player, TaskType::Main, mission, *reached, number);
        }
    }
}

/// Gives a sheet row's rewards: diamonds, the city's resources, items and ships. Other kinds give nothing
/// here.
void grantRewards(Player& player, std::string_view types, std::string_view ids, std::string_view counts) {
    // The three texts are parallel lists: the n-th type, id and count make one reward. Where the
    // ids or counts are shorter, the missing entry reads as 0, and a reward without a positive
    // count is skipped.
    const auto typeList = StringUtil::split(types, '|');
    const auto idList = StringUtil::split(ids, '|');
    const auto countList = StringUtil::split(counts, '|');
    Goods goods;
    for (std::size_t i = 0; i < typeList.size(); ++i) {
        const int kind = toWholeNumber(typeList[i]).value_or(0);
        const Long count = i < countList.size() ? toWholeNumber(countList[i]).value_or(0) : 0;
        const int id = i < idList.size() ? toWholeNumber(idList[i]).value_or(0) : 0;
        if (count <= 0) continue;
        if (kind == toInt(AwardType::Award2)) goods.gold += count;
        if (kind >= toInt(AwardType::Award4) && kind <= toInt(AwardType::Award11)) {
            // The kinds from Award4 to Award11 serve as indexes into kResources, starting at 0, so
            // the order of the one has to match the order of the other.
            goods.*kResources[static_cast<std::size_t>(kind - toInt(AwardType::Award4))] += count;
        }
        if (kind == toInt(AwardType::Award13) && id > 0) goods.addItem(id, static_cast<int>(count));
        if (kind == toInt(kShipTemplateAward)) {
            // Ships only of a design that the player's client knows.
            const auto& designs = player.state<ShipsState>().designs;
            if (const auto design = std::ranges::find(designs, id, &WireSoldierTemplate::id);
                design != designs.end()) {
                // Ships go to the player right here, while the other rewards are gathered and
                // granted together after the loop.
                addFreeShips(player, *design, count);
            }
        }
    }
    grant(player, goods);
}

void grantRewards(Player& player, int misType, int missionId) {
    // A generic lambda, because the three sheets are different types that share only the names of
    // their getters.
    const auto of = [&](const auto& sheet) {
        grantRewards(player, sheet.getRewardsType(missionId), sheet.getRewardsId(missionId),
                     sheet.getRewardsNum(missionId));
    };
    switch (TaskType{misType}) {
        case TaskType::Main: return of(player.sheets.quest_main_quest);
        case TaskType::Daily: return of(player.sheets.quest_daily_quest);
        case TaskType::Time: return of(player.sheets.quest_time_quest);
    }
}

CompleteMissionResult completeMission(Player& player, const CompleteMissionMessage& request) {
    auto& missions = player.state<MissionState>();
    WireMission* mission = findMission(missions, request.misType, request.missionId);
    if (!mission) return CompleteMissionResult::NoSuchMission;
    // A claimed daily or timed mission stays in its list, so this check is what refuses a second
    // claim of it.
    if (mission->status != kClaimable) return CompleteMissionResult::NotFinished;
    grantRewards(player, request.misType, request.missionId);
    // Said also to a client that is not looking at its missions, so that the home screen follows.
    mission->status = kClaimed;
    // Has to come before the erasure below, after which the pointer no longer leads to this
    // mission.
    pushMission(player, request.misType, *mission);
    // Claiming a daily mission is a deed of its own and may move another mission whose goal counts
    // such claims.
    if (request.misType == toInt(TaskType::Daily)) countDeed(player, MissionGoal::DailyMissionsDone);
    if (request.misType != toInt(TaskType::Main)) return CompleteMissionResult::Claimed;
    // A next id of 0 ends the branch, and the main list then grows shorter by one.
    const int next = player.sheets.quest_main_quest.getNextQuest<int>(request.missionId);
    std::erase_if(missions.main,
                  [&](const WireMission& each) { return each.missionId == request.missionId; });
    if (next != 0) {
        missions.main.push_back({.missionId = next, .param = "0"});
        pushMission(player, toInt(TaskType::Main), missions.main.back());
        // The base may already meet the new goal. If it asks for level 4 and the building stands
        // at 5, the mission shows 4 and can be claimed without waiting for a tick.
        followBase(player);
    }
    return CompleteMissionResult::Claimed;
}

StartTimeMissionResult startTimeMission(Player& player, const StartTimeMissionMessage& request) {
    auto& missions = player.state<MissionState>();
    const WireMission* mission = findMission(missions, toInt(TaskType::Time), request.missionId);
    if (!mission) return StartTimeMissionResult::NoSuchMission;
    // A mission whose run is under way is still in progress; its status changes only when the job
    // ends.
    if (mission->status != kInProgress) return StartTimeMissionResult::AlreadyDone;
    QueueSlot* slot = freeSlot(player, QueueType::Daily_tasks);
    if (!slot) return StartTimeMissionResult::QueueBusy;
    startJob(player, *slot, player.sheets.quest_time_quest.getGoalTime(request.missionId),
             TimedRun{request.missionId});
    return StartTimeMissionResult::Started;
}

void completeTimedRun(Player& player, const TimedRun& run) {
    WireMission* mission =
        findMission(player.state<MissionState>(), toInt(TaskType::Time), run.missionBeanId);
    // A refresh during the run may have drawn the mission away, and the run then ends without
    // effect.
    if (!mission || mission->status != kInProgress) return;
    mission->status = kClaimable;
    pushMission(player, toInt(TaskType::Time), *mission);
}

RefreshTimeMissionResult refreshTimeMission(Player& player, const RefreshTimeMissionMessage& request) {
    auto& missions = player.state<MissionState>();
    switch (RefreshType{request.refreshType}) {
        case RefreshType::Free:
            // The wait counts from the last draw of either kind, so a paid refresh also puts off
            // the next free one.
            if (player.now() < missions.lastRefreshTime + kRefreshMillis)
                return RefreshTimeMissionResult::NotDue;
            break;
        case RefreshType::Paid:
            // Payment is the last thing that can refuse, so nobody pays for a draw that does not
            // happen.
            if (!pay(player, {.gold = kRefreshCost})) return RefreshTimeMissionResult::TooPoor;
            break;
        default: return RefreshTimeMissionResult::BadType;
    }
    missions.draw(player);
    player.push(GC_GET_MISSION_LIST, missionList(player, {.misType = toInt(TaskType::Time)}));
    return RefreshTimeMissionResult::Refreshed;
}

}  // namespace

void addMission(Features& features) {
    features.keep<MissionState>();
    features.on(CG_GET_MISSION_LIST, missionList);
    features.on(CG_COMPLETE_MISSION, completeMission);
    features.on(CG_START_TIME_MISSION, startTimeMission);
    features.on(CG_REFRESH_TIME_MISSION, refreshTimeMission);
    features.onJobDone(QueueType::Daily_tasks, completeTimedRun);
    // Goals about the base need no call from the handlers that change it, because the tick
    // measures them again.
    features.onTick(followBase);
}

void countDeed(Player& player, MissionGoal goal, Long amount, int subject) {
    if (amount <= 0) return;
    // Targets score a deed on their own, whether or not a mission counts it.
    scoreTargets(player, goal, amount);
    auto& missions = player.state<MissionState>();
    // Before the counting: the first deed after midnight would otherwise be added to yesterday's
    // count and then be wiped by the reset.
    startDay(player, missions);
    const auto& main = player.sheets.quest_main_quest;
    for (WireMission& mission : missions.main) {
        const int id = mission.missionId;
        if (mission.status != kInProgress || main.getGoal<int>(id) != toInt(goal)) continue;
        // A goal that names a subject counts that one only: corvettes, not every ship.
        const Long wanted = toWholeNumber(main.getGoalParam(id)).value_or(0);
        if (wanted != 0 && wanted != subject) continue;
        // The sum stops at the end of its range instead of wrapping to a negative count, which
        // setCount would show as 0.
        setCount(player, TaskType::Main, mission, addSaturating(countOf(mission), amount),
                 main.getGoalNum<int>(id));
    }
    // The daily goals are matched by goal alone; the subject plays no part in them.
    const auto& daily = player.sheets.quest_daily_quest;
    for (WireMission& mission : missions.daily) {
        const int id = mission.missionId;
        if (mission.status != kInProgress || daily.getGoal<int>(id) != toInt(goal)) continue;
        setCount(player, TaskType::Daily, mission, addSaturating(countOf(mission), amount),
                 daily.getGoalNum<int>(id));
    }
}

}  // namespace qf::sandbox
