#pragma once

#include <vector>

#include "script/quillfen/packs/Modules.h"
#include "script/stores/Profile_Task.h"

namespace qf {

/// A mission's rewards as the reward pop-up takes them. Kinds outside those of AwardType are left out.
[[nodiscard]] std::vector<RewardEntry> rewardEntries(const MissionRecord& mission);

}  // namespace qf
