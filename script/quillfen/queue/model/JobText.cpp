/*
 * Works out the name and the progress shown for a running job.
 */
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
    // The templates are asked for before the lookup. While this one is not in the store, the job
    // goes by its record's name.
    l_profile->ship->askForTemplateList(ShipType{*param.shipType});
    const auto design = l_profile->ship->getTemplate(ShipType{*param.shipType}, *param.soldierTemplateId);
    if (!design) return job.name;
    // "Producing 20" and "Dart I" read as one phrase, whatever space the name ends in.
    const auto end = job.name.find_last_not_of(' ');
    // "Producing 20 " and "Dart I" give "Producing 20 Dart I". A name of nothing but spaces is cut
    // to nothing.
    return job.name.substr(0, end == std::string::npos ? 0 : end + 1) + ' ' + design->templateName;
}

double progressPercent(double secondsLeft, double totalSeconds) {
    constexpr double kWhole = 100;
    if (totalSeconds <= 0) return 0;
    // With 30 of 120 seconds left this is 100 - 25 = 75. The clamp gives 0 when more time is left
    // than the total, and 100 once the time left is negative.
    return std::clamp(kWhole - secondsLeft / totalSeconds * kWhole, 0.0, kWhole);
}

}  // namespace qf
