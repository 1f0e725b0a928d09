#pragma once

#include "script/stores/Profile_Task.h"

namespace qf {

/// The mission that the home screen points the player to, or null. A reward to claim comes before work to do;
/// after that the order is the recommended branch, other main missions, daily ones, time-limited ones.
[[nodiscard]] Shared<MissionRecord> recommendedTask(const Profile_Task& missions);

}  // namespace qf
