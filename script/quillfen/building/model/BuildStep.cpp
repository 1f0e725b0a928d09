/*
 * Works out how long a building's next step takes and the first obstacle to queueing it, from the
 * building's data and the player's current profile.
 */
#include "script/quillfen/building/model/BuildStep.h"

#include <fmt/core.h>

#include "script/base/language/Lang.h"
#include "script/component/ResourceCost.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Queue.h"

namespace qf {

double stepSeconds(const BuildingData& building) {
    return l_profile->building->getBuindTime(building.update.Need_Time);
}

BuildObstacle obstacleTo(const BuildingData& building) {
    if (!l_profile->building->canBuild(building)) return BuildObstacle::Requirements;
    // Tested before resources although its number is higher: with the queue busy and resources
    // short, the answer is Queue.
    if (!l_profile->queue->getQueueIsFree(QueueType::Build)) return BuildObstacle::Queue;
    return cityCanPay(building.update.Need_resource) ? BuildObstacle::None : BuildObstacle::Resources;
}

std::string obstacleText(BuildObstacle obstacle) {
    if (obstacle == BuildObstacle::None) return {};
    // The enum's number ends the key, so Queue reads CG_LEVEL_UP_BUILDING_RESULT_3. Reordering the
    // enum would change the texts shown.
    return l_lang->getClientText(fmt::format("CG_LEVEL_UP_BUILDING_RESULT_{}", toInt(obstacle)));
}

}  // namespace qf
