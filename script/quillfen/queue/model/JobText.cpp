#include "script/quillfen/queue/model/JobText.h"

#include <algorithm>

#include "script/base/util/StringUtil.h"
#include "script/mvc/instance/model/profile/QueueRecord.h"

namespace qf {

std::string jobName(const QueueRecord& job) {
    return job.name;
}

std::string timeLeftText(double seconds) {
    constexpr std::string_view kNoHours = "00:";
    const std::string text = StringUtil::formatDuration(seconds);
    return text.starts_with(kNoHours) ? text.substr(kNoHours.size()) : text;
}

double progressPercent(double secondsLeft, double totalSeconds) {
    constexpr double kWhole = 100;
    if (totalSeconds <= 0) return 0;
    return std::clamp(kWhole - secondsLeft / totalSeconds * kWhole, 0.0, kWhole);
}

}  // namespace qf
