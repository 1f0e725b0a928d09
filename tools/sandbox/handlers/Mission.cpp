#include "script/network/client2server/Mission.h"

#include "script/base/enum/Enum_Task.h"
#include "script/base/util/Number.h"
#include "script/network/server2client/Mission.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/handlers/Building.h"

namespace qf::sandbox {
namespace {

constexpr int kBuildingGoal = 1;

struct MissionState {
    static constexpr auto kKey = "missions";

    std::vector<WireMission> main;
    std::vector<WireMission> daily;
    WIRE_FIELDS(main, daily)

    void seedNew(Player& player) {
        main = {{.missionId = 1001, .param = "0"}};
        for (const int id : player.sheets.quest_daily_quest.sortedIds()) {
            daily.push_back({.missionId = id, .param = "0"});
        }
    }

    void seedVeteran(Player&) {
        main = {{.missionId = 1005, .param = "0"}, {.missionId = 5001, .param = "1"}};
    }
};

GetMissionListBackMessage missionList(Player& player, const GetMissionListMessage& request) {
    const auto& missions = player.state<MissionState>();
    GetMissionListBackMessage reply{.misType = request.misType};
    if (request.misType == toInt(TaskType::Main)) reply.missionList = missions.main;
    if (request.misType == toInt(TaskType::Daily)) reply.missionList = missions.daily;
    return reply;
}

/// A mission that asks for a building gives way to the next once that stands. There is no reward to claim.
void followBuildings(Player& player) {
    const auto& sheet = player.sheets.quest_main_quest;
    for (WireMission& mission : player.state<MissionState>().main) {
        const int id = mission.missionId;
        const int next = sheet.getNextQuest<int>(id);
        if (sheet.getGoal<int>(id) != kBuildingGoal || next == 0) continue;
        const int kind = toWholeNumber(sheet.getGoalParam(id)).value_or(0);
        if (!hasBuilding(player, LevelKey{kind, sheet.getGoalNum<int>(id)}.key())) continue;
        mission = {.missionId = next, .param = "0"};
        player.push(GC_GET_MISSION_LIST, missionList(player, {.misType = toInt(TaskType::Main)}));
    }
}

}  // namespace

void addMission(Features& features) {
    features.keep<MissionState>();
    features.on(CG_GET_MISSION_LIST, GC_GET_MISSION_LIST, missionList);
    features.onTick(followBuildings);
}

}  // namespace qf::sandbox
