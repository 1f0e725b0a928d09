#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script/rules/task/MissionCodes.h"
#include "script/stores/Profile_Task.h"

// How the missions screen orders and groups missions, without a screen.
namespace qf {

/// Claimable first, then those in progress, each by id; claimed ones are not listed.
[[nodiscard]] std::vector<Shared<MissionRecord>> listedMissions(const Records<MissionRecord>& missions);

/// The branch a main mission is listed under: one that is missing or unknown goes under Other.
[[nodiscard]] TaskBranch branchOf(const MissionRecord& mission);

/// The listed missions of each branch, in ascending order of branch.
[[nodiscard]] std::map<TaskBranch, std::vector<Shared<MissionRecord>>> missionsByBranch(
    const Records<MissionRecord>& missions);

/// The name of a branch's header in the list.
[[nodiscard]] std::string_view TaskBranchName(TaskBranch branch);

/// "3/5", the progress as the server sent it over the goal, or over 1 for a mission without a goal.
[[nodiscard]] std::string progressText(const MissionRecord& mission);

/// The bar of the progress: empty for a goal below 1, and for progress that is no number or negative.
[[nodiscard]] double progressPercent(const MissionRecord& mission);

/// Whether the record is the one shown, of the same kind: the three kinds number their missions apart.
[[nodiscard]] bool sameMission(const MissionRecord& a, const MissionRecord& b);

}  // namespace qf
