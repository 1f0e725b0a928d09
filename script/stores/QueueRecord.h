#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/base/enum/Enum_Queue.h"
#include "script/network/Long.h"

namespace qf {

/// What a fleet is doing on a march or a recall.
enum class ArmyStatus { DEPARTURE, RETURN, COLLECTION, REINFORCE };

/// The two kinds of job in a build queue.
enum class BuildJob { Raise = 1, Demolish };

/// The details of a job. Which of them the server gives depends on the queue's type.
struct QueueParam {
    /// Text that is no JSON object gives a job with no details, which is neither running nor finished.
    [[nodiscard]] static QueueParam parse(std::string_view text);

    [[nodiscard]] bool running() const { return isFinished == 0; }
    [[nodiscard]] bool finished() const { return isFinished == 1; }

    [[nodiscard]] bool constructs() const { return type == BuildJob::Raise && nowLv == 0; }
    [[nodiscard]] bool upgrades() const { return type == BuildJob::Raise && nowLv > 0 && nowLv < newLv; }

    /// The whole job's length, for progress bars; 0 unless both ends are given.
    [[nodiscard]] double totalSeconds() const;

    /// The sum of the counts in `repairNumStr`.
    [[nodiscard]] Long repairCount() const;

    std::optional<int> isFinished;
    std::optional<Long> starttime;
    std::optional<Long> endtime;

    // Building and research.
    std::optional<BuildJob> type;
    std::optional<int> nowLv;
    std::optional<int> newLv;
    std::optional<int> buildingId;
    std::optional<int> indexId;
    std::optional<int> techId;
    std::optional<int> usehelp;  ///< Absent or 0 until the alliance has been asked for help.
    std::optional<int> helpcount;
    std::optional<int> helptotal;

    // Production and repair.
    std::optional<Long> soldierTemplateId;
    std::optional<int> shipType;
    std::optional<int> num;
    std::optional<std::string> repairNumStr;

    // Marches and recalls.
    std::optional<Long> armyId;
    std::optional<ArmyStatus> armyStatus;
    std::optional<int> posX;
    std::optional<int> posY;
    std::optional<int> posZ;
    std::optional<int> galaxyId;
    std::optional<int> overGo;  ///< 0 while the player may still be offered the overgo choice.
    bool isShowAlert = false;   ///< The client's own mark that it has been offered.

    std::optional<int> missionBeanId;
};

/// One queue slot, running or free. An update changes it in place; a whole list makes new records.
struct QueueRecord {
    Long id = 0;
    QueueType queueType{};
    Long nextTime = 0;  ///< When the job ends, on the server's clock.
    QueueParam param;
    std::string icon;  ///< The whole path.
    std::string name;  ///< Empty unless the job is running.
};

/// A running build or research job for which an ally asks help.
struct HelpQueueRecord {
    Long id = 0;
    Long roleId = 0;
    std::string roleName;
    std::string roleImg;
    QueueType queueType{};
    Long nextTime = 0;
    QueueParam param;
    std::string name;
};

/// The name of a running job.
[[nodiscard]] std::string getQueueName(QueueType type, const QueueParam& param);

/// The wording of a request for help with a build or research job.
[[nodiscard]] std::string getHelpQueueName(QueueType type, const QueueParam& param);

}  // namespace qf
