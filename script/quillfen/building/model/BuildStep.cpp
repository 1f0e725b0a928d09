#include "script/quillfen/building/model/BuildStep.h"

#include <cmath>

#include <fmt/core.h>

#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_Building.h"
#include "script/mvc/instance/model/profile/Profile_Queue.h"
#include "script/quillfen/common/ResourceCost.h"
#include "script/quillfen/language/Lang.h"

namespace qf {

int goldPrice(double seconds, GoldRate rate) {
    // Multiplying first keeps whole prices exact: 175 x 0.04 is a little more than 7.
    constexpr double kSecondsPerRate = 100;
    return floorToInt(std::ceil(seconds * toInt(rate) / kSecondsPerRate));
}

double stepSeconds(const BuildingData& building) {
    return l_profile->building->getBuindTime(building.update.Need_Time);
}

bool canAfford(const BuildingData& building) {
    return cityCanPay(building.update.Need_resource);
}

BuildObstacle obstacleTo(const BuildingData& building) {
    if (!l_profile->building->canBuild(building)) return BuildObstacle::Requirements;
    if (!l_profile->queue->getQueueIsFree(QueueType::Build)) return BuildObstacle::Queue;
    return canAfford(building) ? BuildObstacle::None : BuildObstacle::Resources;
}

std::string obstacleText(BuildObstacle obstacle) {
    if (obstacle == BuildObstacle::None) return {};
    return l_lang->getClientText(fmt::format("CG_LEVEL_UP_BUILDING_RESULT_{}", toInt(obstacle)));
}

}  // namespace qf
