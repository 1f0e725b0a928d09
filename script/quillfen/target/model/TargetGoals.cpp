/*
 * Answers the target screens' questions about goals and missions from the configuration sheets,
 * holding no state of its own. goalIds picks a kind of goal by its type, and the ids it returns
 * feed thresholdOf, topOf and chapterThreshold. targetMissions turns an answer's comma-separated
 * ids into the texts for the mission rows.
 */
#include "script/quillfen/target/model/TargetGoals.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr int kWorldStages = 2;
constexpr int kBranchesOfAKind = 100;

}  // namespace

bool isWorldStage(int goalType, int branch) {
    // The hundreds give the kind and the rest the branch: type 203 is a world stage of branch 3.
    return goalType / kBranchesOfAKind == kWorldStages && goalType % kBranchesOfAKind == branch;
}

std::vector<int> goalIds(const std::function<bool(int goalType)>& wanted) {
    const auto& goals = l_cfg2profile->target_goal;
    std::vector<int> ids;
    for (const std::string& key : goals.getKeyList()) {
        const auto id = toWholeNumber(key);
        if (id && wanted(goals.getGoalType<int>(*id))) ids.push_back(*id);
    }
    // The keys are text, in which "10" sorts before "9"; chapterThreshold relies on numeric order.
    std::ranges::sort(ids);
    return ids;
}

int thresholdOf(int goalId) {
    return l_cfg2profile->target_goal.getGoalBranch<int>(goalId);
}

int topOf(const std::vector<int>& goalIds) {
    // Starting at 0 gives an empty list a top of 0.
    int top = 0;
    for (const int id : goalIds)
        top = std::max(top, thresholdOf(id));
    return top;
}

int chapterThreshold(const std::vector<int>& chapterIds, int total) {
    for (const int id : chapterIds) {
        // A total equal to a threshold still belongs to that chapter, which then shows as full.
        if (thresholdOf(id) >= total) return thresholdOf(id);
    }
    return total;
}

std::vector<std::optional<TargetMission>> targetMissions(std::string_view missionIds, bool world) {
    std::vector<std::optional<TargetMission>> missions;
    for (const std::string& piece : StringUtil::split(missionIds, ',')) {
        const auto id = toWholeNumber(piece);
        if (world) {
            const auto& sheet = l_cfg2profile->target_world_target;
            if (!id || !sheet.hasRow(*id)) {
                // An empty entry keeps the mission's place: if the second of three ids has no row,
                // three entries still come back, and the second row keeps its layout's texts.
                missions.emplace_back();
                continue;
            }
            missions.push_back(TargetMission{.name = std::string{sheet.getName(*id)},
                                             .rewards = numberText(sheet.getRewards(*id))});
        } else {
            const auto& sheet = l_cfg2profile->target_personal_target;
            if (!id || !sheet.hasRow(*id)) {
                missions.emplace_back();
                continue;
            }
            // This sheet's rewards are already text, while the world sheet's go through
            // numberText.
            missions.push_back(TargetMission{.name = std::string{sheet.getName(*id)},
                                             .rewards = std::string{sheet.getRewards(*id)}});
        }
    }
    return missions;
}

}  // namespace qf
