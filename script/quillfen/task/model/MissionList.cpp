/*
 * Turns mission records into what a list shows: filtered, ordered and grouped, with progress as
 * text and as a percentage. missionsByBranch takes its order from listedMissions and its groups
 * from branchOf, so a change to either shows in the grouped list as well.
 */
#include "script/quillfen/task/model/MissionList.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "script/base/util/Number.h"

namespace qf {

std::vector<Shared<MissionRecord>> listedMissions(const Records<MissionRecord>& missions) {
    std::vector<Shared<MissionRecord>> listed;
    for (const auto& mission : missions) {
        if (mission->status != MissionStatus::Claimed) listed.push_back(mission);
    }
    // Status descends while ids ascend; records equal in both keep the order they came in.
    std::ranges::stable_sort(listed, [](const auto& a, const auto& b) {
        if (a->status != b->status) return a->status > b->status;
        return a->missionId < b->missionId;
    });
    return listed;
}

TaskBranch branchOf(const MissionRecord& mission) {
    // A missing branch becomes 0, which falls below Recommend and so ends up under Other.
    const int branch = mission.branch ? toInt(*mission.branch) : 0;
    if (branch < toInt(TaskBranch::Recommend) || branch > toInt(TaskBranch::Other)) return TaskBranch::Other;
    return *mission.branch;
}

std::map<TaskBranch, std::vector<Shared<MissionRecord>>> missionsByBranch(
    const Records<MissionRecord>& missions) {
    std::map<TaskBranch, std::vector<Shared<MissionRecord>>> branches;
    // Makes a key for each branch that has a mission, claimed or not, so a branch whose missions
    // are all claimed keeps an empty list instead of vanishing.
    for (const auto& mission : missions)
        branches[branchOf(*mission)];
    for (const auto& mission : listedMissions(missions))
        branches[branchOf(*mission)].push_back(mission);
    return branches;
}

std::string_view TaskBranchName(TaskBranch branch) {
    static constexpr std::array<std::string_view, 6> kNames{"Recommend", "Build", "Production",
                                                            "Research",  "March", "Other"};
    // Going through branchOf folds an unknown branch into Other, which keeps the index inside the
    // table.
    return kNames.at(static_cast<std::size_t>(toInt(branchOf({.branch = branch})) - 1));
}

std::string progressText(const MissionRecord& mission) {
    // Without a goal the progress is counted towards one.
    return fmt::format("{}/{}", mission.param, mission.goal_num ? numberText(mission.goal) : "1");
}

double progressPercent(const MissionRecord& mission) {
    if (mission.goal < 1) return 0;
    const double done = toNumber(mission.param).value_or(0);
    // Progress 3 of 5 gives 60; 7 of 5 would give 140 and is held at 100.
    return std::clamp(done / mission.goal * 100, 0.0, 100.0);
}

bool sameMission(const MissionRecord& a, const MissionRecord& b) {
    return a.missionId == b.missionId && a.misType == b.misType;
}

}  // namespace qf
