/*
 * Searches the mission lists by status and then by type, and returns the first hit.
 */
#include "script/quillfen/home/model/RecommendedTask.h"

namespace qf {
namespace {

Shared<MissionRecord> bestWithStatus(const Records<MissionRecord>& missions, MissionStatus status) {
    Shared<MissionRecord> best;
    for (const auto& mission : missions) {
        if (mission->status != status) continue;
        // Ends the search at once, even if an earlier match is already held in best.
        if (mission->branch == TaskBranch::Recommend) return mission;
        if (!best) best = mission;
    }
    return best;
}

}  // namespace

Shared<MissionRecord> recommendedTask(const Profile_Task& missions) {
    // Status is the outer loop, so a finished timed mission beats a main one in progress.
    for (const MissionStatus status : {MissionStatus::Finished, MissionStatus::InProgress}) {
        for (const TaskType type : {TaskType::Main, TaskType::Daily, TaskType::Time}) {
            if (auto best = bestWithStatus(missions.getTaskListByType(type), status)) return best;
        }
    }
    return nullptr;
}

}  // namespace qf
