/*
 * Copies a mission's rewards into pop-up entries in their order, skipping kinds below Award1 or
 * above kShipTemplateAward.
 */
#include "script/quillfen/task/model/MissionRewards.h"

#include "script/base/util/Number.h"

namespace qf {

std::vector<RewardEntry> rewardEntries(const MissionRecord& mission) {
    std::vector<RewardEntry> entries;
    for (const MissionReward& reward : mission.rewardList) {
        const int kind = toInt(reward.rtype);
        if (kind < toInt(AwardType::Award1) || kind > toInt(kShipTemplateAward)) continue;
        // For kinds other than a ship template the id stays empty, even where the reward has one.
        entries.push_back({.rtype = kind,
                           .id = reward.rtype == kShipTemplateAward ? std::optional{reward.id} : std::nullopt,
                           .num = reward.num,
                           .icon = reward.icon,
                           .name = reward.name});
    }
    return entries;
}

}  // namespace qf
