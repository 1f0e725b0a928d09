#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "script/base/enum/Enum_Item.h"
#include "script/base/enum/Enum_Task.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Mission.h"
#include "script/stores/DropLog.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

enum class MissionStatus { InProgress, Finished, Claimed };

struct MissionReward {
    AwardType rtype{};
    int id = 0;  ///< Of the item or the ship template; 0 for anything else.
    double num = 0;
    std::string name;
    std::string icon;  ///< Only an item has one.
};

/// A mission's progress, with what its sheet row says.
struct MissionRecord {
    TaskType misType{};
    int missionId = 0;
    std::string param;  ///< The progress towards the goal.
    MissionStatus status{};

    std::string name;
    std::string desc;
    std::string icon;  ///< The whole path.
    double goal = 0;   ///< A count; for a time-limited mission, its duration.
    int link = 0;
    std::vector<MissionReward> rewardList;

    // A time-limited mission has none of these, a daily one only the first two, and one that its sheet
    // does not know none.
    std::optional<int> finishType;
    std::optional<double> goal_num;
    std::optional<TaskBranch> branch;
    std::optional<std::string> goal_param;
};

/// When the time-limited missions were drawn, and when they may be drawn again, on the server's clock.
struct MissionRefresh {
    Long lastRefreshTime = 0;
    Long canFreshTime = 0;
};

/// The daily, main and time-limited missions. A pushed mission is told, once held, under
/// g_signal_Mission_Update, and a list under g_signal_Mission_List.
///
/// A mission is a row of its kind's sheet: one of another kind, or an id that the sheet does not list, is
/// nothing the player can take on or claim, so it is dropped. No kind holds more missions than its sheet.
class Profile_Task final : public Store {
public:
    Profile_Task();
    void clear() override;

    [[nodiscard]] bool hasTaskList(TaskType type) const { return missions_.contains(type); }

    /// In order of mission id.
    [[nodiscard]] Records<MissionRecord> getTaskListByType(TaskType type) const;

    [[nodiscard]] std::optional<MissionRefresh> getTimeInfo() const { return timeInfo_; }

    /// For each kind that is held, how many of its missions wait to be claimed.
    [[nodiscard]] std::map<TaskType, int> getFinishTaskCountTab() const;

    /// Claims the mission. Claims wait for their answers in the order in which they were sent; null, or a
    /// mission whose claim still waits, sends nothing, so that a second tap gives no second answer.
    void sendCompleteTaskMess(Shared<MissionRecord> mission);
    /// The claim that the latest claim's answer was for, or null when that answer matched none. The store
    /// hears the answer before any screen does, and has removed the mission when the claim succeeded.
    [[nodiscard]] Shared<MissionRecord> getCompleteTask() const { return answeredClaim_; }

private:
    void delCompleteTask(TaskType type, int missionId);
    void setTaskList(const GetMissionListBackMessage& message);
    void updateTask(const MissionTriggerMessage& message);
    void matchClaim(const CommonResultMsgMessage& answer);
    [[nodiscard]] bool isClaiming(const MissionRecord& mission) const;
    /// Whether the kind is one of the three and, unless its sheet lists nothing, the mission one of its rows.
    [[nodiscard]] bool isKnown(TaskType type, std::optional<int> missionId = std::nullopt);

    std::map<TaskType, RecordTable<int, MissionRecord>> missions_;
    std::optional<MissionRefresh> timeInfo_;
    std::deque<Shared<MissionRecord>> claims_;
    Shared<MissionRecord> answeredClaim_;
    DropLog dropped_{"the missions"};
};

/// Reads the three lists, separated by "|" and paired by position, in which sheets give rewards.
/// An item without an id is left out.
[[nodiscard]] std::vector<MissionReward> readRewards(std::string_view types, std::string_view ids,
                                                     std::string_view counts);

}  // namespace qf
