/*
 * Turns a mission's rewards into pop-up entries and plays them, or closes at once when the mission
 * is null or yields no entries.
 */
#include "script/quillfen/task/logic/Task_JianLiLogic.h"

#include "script/component/tips/QvTipsLabel.h"
#include "script/quillfen/task/model/MissionRewards.h"

namespace qf {

void Task_JianLiLogic::updateView(const Shared<MissionRecord>& mission) {
    auto rewards = mission ? rewardEntries(*mission) : std::vector<RewardEntry>{};
    if (rewards.empty()) return close();
    l_QvTipsLabel->playRewardEffect(std::move(rewards), {this, [this] { close(); }});
}

}  // namespace qf
