#pragma once

#include <vector>

#include "script/mvc/instance/model/profile/Profile_Task.h"
#include "script/quillfen/packs/Modules.h"

namespace qf {

/// A mission's rewards as the reward pop-up takes them. Kinds outside those of AwardType are left out.
[[nodiscard]] std::vector<RewardEntry> rewardEntries(const MissionRecord& mission);

}  // namespace qf
