#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The thresholds of the targets, from the sheet of goals, without a screen.
namespace qf {

/// What a goal's `goal_type` says it is.
inline constexpr int kPersonalStage = 1;
inline constexpr int kRankReward = 3;
inline constexpr int kChapter = 4;
[[nodiscard]] bool isWorldStage(int goalType, int branch);

/// The ids of the goals whose type matches, in ascending numeric order.
[[nodiscard]] std::vector<int> goalIds(const std::function<bool(int goalType)>& wanted);

/// The largest threshold among the goals, or 0.
[[nodiscard]] int topOf(const std::vector<int>& goalIds);
[[nodiscard]] int thresholdOf(int goalId);

/// Whether a rank reward is won at this place in the ranking: its threshold is the lowest place that wins it,
/// so first place wins them all. A place of 0 or less is no place.
[[nodiscard]] constexpr bool rankRewardReached(int rank, int threshold) {
    return rank > 0 && rank <= threshold;
}

/// The first chapter, in ascending id order, whose threshold is at least the total; or the total itself.
[[nodiscard]] int chapterThreshold(const std::vector<int>& chapterIds, int total);

/// A mission of a target, as its sheet row shows it.
struct TargetMission {
    std::string name;
    std::string rewards;
};

/// The missions that the answer names, in its order; an id that names no row gives nothing.
[[nodiscard]] std::vector<std::optional<TargetMission>> targetMissions(std::string_view missionIds,
                                                                       bool world);

}  // namespace qf
