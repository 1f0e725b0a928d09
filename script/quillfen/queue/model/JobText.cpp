#include "script/quillfen/queue/model/JobText.h"

#include <algorithm>

#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/QueueRecord.h"

namespace qf {

std::string jobName(const QueueRecord& job) {
    const QueueParam& param = job.param;
    const bool buildsShips = job.queueType == QueueType::Light_Ship || job.queueType == QueueType::Heavy_ship;
    if (!buildsShips || !param.shipType || !param.soldierTemplateId) return job.name;
    const auto design = l_profile->ship->getTemplate(ShipType{*param.shipType}, *param.soldierTemplateId);
    return design ? job.name + design->templateName : job.name;
}

double progressPercent(double secondsLeft, double totalSeconds) {
    constexpr double kWhole = 100;
    if (totalSeconds <= 0) return 0;
    return std::clamp(kWhole - secondsLeft / totalSeconds * kWhole, 0.0, kWhole);
}

}  // namespace qf
