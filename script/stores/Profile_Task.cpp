/*
 * Turns mission messages into records by joining each wire entry with the row of its kind's sheet,
 * and follows claims until they are answered. A list message replaces all missions of its kind, a
 * trigger message replaces or adds one, and both pass isKnown() before they touch missions_.
 * sendCompleteTaskMess() appends to claims_ and matchClaim() takes from its front, so the queue
 * has to mirror the order of the requests sent. A claim sent without being queued here would shift
 * every later match by one.
 */
#include "script/stores/Profile_Task.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "script/base/util/AudioUtils.h"
#include "script/base/util/StringUtil.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mission.h"
#include "script/rules/task/MissionCodes.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/signal/Signal_Mission.h"

namespace qf {
namespace {

// Past the end it gives an empty piece, so a short id or count list reads as missing values. The
// view points into the vector, which must outlive it.
std::string_view pieceAt(const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : std::string_view{};
}

/// The columns that the three mission sheets share.
void describe(MissionRecord& mission, const auto& sheet) {
    const int id = mission.missionId;
    mission.name = sheet.getName(id);
    mission.desc = sheet.getDescription(id);
    mission.icon = fmt::format("image/icon/task/{}", sheet.getIcon(id));
    mission.link = floorToInt(sheet.getLink(id));
    mission.rewardList =
        readRewards(sheet.getRewardsType(id), sheet.getRewardsId(id), sheet.getRewardsNum(id));
}

void describeCounted(MissionRecord& mission, const auto& sheet) {
    describe(mission, sheet);
    // A mission that its sheet does not know has no goal at all, which is not a goal of 0.
    if (sheet.hasRow(mission.missionId))
        mission.goal_num = mission.goal = sheet.getGoalNum(mission.missionId);
    mission.finishType = floorToInt(sheet.getGoal(mission.missionId));
}

MissionRecord makeRecord(TaskType type, const WireMission& entry) {
    const int id = entry.missionId;
    MissionRecord mission{
        .misType = type, .missionId = id, .param = entry.param, .status = MissionStatus{entry.status}};
    switch (type) {
        case TaskType::Daily: describeCounted(mission, l_cfg2profile->quest_daily_quest); break;
        case TaskType::Main:
            describeCounted(mission, l_cfg2profile->quest_main_quest);
            mission.branch = TaskBranch{l_cfg2profile->quest_main_quest.getBranch<int>(id)};
            mission.goal_param = l_cfg2profile->quest_main_quest.getGoalParam(id);
            break;
        case TaskType::Time:
            describe(mission, l_cfg2profile->quest_time_quest);
            mission.goal = l_cfg2profile->quest_time_quest.getGoalTime(id);
            break;
    }
    return mission;
}

}  // namespace

// The type list sets the number of rewards. Three types with ids "7" and counts "2|4" pair as (7,
// 2), (none, 4) and (none, none); a missing id or count is stored as 0, and surplus ids or counts
// are ignored.
std::vector<MissionReward> readRewards(std::string_view types, std::string_view ids,
                                       std::string_view counts) {
    const auto typePieces = StringUtil::split(types, '|');
    const auto idPieces = StringUtil::split(ids, '|');
    const auto countPieces = StringUtil::split(counts, '|');

    std::vector<MissionReward> rewards;
    for (std::size_t index = 0; index < typePieces.size(); ++index) {
        // Stays optional beside reward.id, because the item branch must tell a missing id from a
        // written 0.
        const auto id = toWholeNumber(pieceAt(idPieces, index));
        MissionReward reward{
            .rtype = AwardType{toWholeNumber(typePieces[index]).value_or(0)},
            .id = id.value_or(0),
            .num = static_cast<double>(toCount<Long>(pieceAt(countPieces, index)).value_or(0))};
        if (reward.rtype != AwardType::Award13) {
            reward.name = AwardName(reward.rtype);
        } else if (id) {
            reward.name = l_cfg2profile->item_Item_Use.getItemName(*id);
            reward.icon = Profile_Item::getItemIcon(*id);
        } else {
            // Only this position is skipped; the index runs on, so the later types still meet
            // their own ids and counts.
            continue;
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

Profile_Task::Profile_Task() {
    listen(GC_GET_MISSION_LIST, &Profile_Task::setTaskList);
    listen(GC_MISSION_TRIGGER, &Profile_Task::updateTask);
    listen(GC_COMMON_RESULT_MSG, &Profile_Task::matchClaim);
}

void Profile_Task::clear() {
    missions_.clear();
    timeInfo_.reset();
    claims_.clear();
    answeredClaim_.reset();
}

// A kind that is not held gives an empty result and gains no table, so hasTaskList() still tells
// it from a kind whose list came empty.
Records<MissionRecord> Profile_Task::getTaskListByType(TaskType type) const {
    return valueOrEmpty(missions_, type).all();
}

// A held kind with nothing to claim is listed with 0, while a kind that is not held has no entry:
// two finished daily missions and an empty main list give Daily 2 and Main 0.
std::map<TaskType, int> Profile_Task::getFinishTaskCountTab() const {
    std::map<TaskType, int> counts;
    for (const auto& [type, missions] : missions_) {
        counts[type] = static_cast<int>(
            std::ranges::count(missions.all(), MissionStatus::Finished, &MissionRecord::status));
    }
    return counts;
}

void Profile_Task::sendCompleteTaskMess(Shared<MissionRecord> mission) {
    if (!mission || isClaiming(*mission)) return;
    l_audioUtils->playEffect(sounds::kButton);
    l_msgSender->sendMessage(CG_COMPLETE_MISSION,
                             {.misType = toInt(mission->misType), .missionId = mission->missionId});
    // Moved only now, since the message above still reads the mission. The queue shares the record
    // and so keeps it alive even if a new list replaces it before the answer comes.
    claims_.push_back(std::move(mission));
}

// Compares kind and id instead of pointers: a list or trigger that arrives during the wait builds
// a new record for the same mission, and a tap on that one must still count as the same claim.
bool Profile_Task::isClaiming(const MissionRecord& mission) const {
    return std::ranges::any_of(claims_, [&mission](const Shared<MissionRecord>& claim) {
        return claim->misType == mission.misType && claim->missionId == mission.missionId;
    });
}

void Profile_Task::matchClaim(const CommonResultMsgMessage& answer) {
    if (!answer.answers(CG_COMPLETE_MISSION)) return;
    // The server answers in the order it was asked, so each answer is for the oldest claim still waiting.
    answeredClaim_.reset();
    // The reset above comes before this return, so an answer without a waiting claim does not
    // leave the previous claim on show.
    if (claims_.empty()) return;
    answeredClaim_ = std::move(claims_.front());
    claims_.pop_front();
    // A claimed mission is done with, whichever screen claimed it.
    if (answer.succeeded()) delCompleteTask(answeredClaim_->misType, answeredClaim_->missionId);
}

// Reached only for a claim that succeeded, so a refused mission stays and can be claimed again.
// The lookup uses find() because missions_[type] would add an empty table.
void Profile_Task::delCompleteTask(TaskType type, int missionId) {
    if (const auto list = missions_.find(type); list != missions_.end()) list->second.erase(missionId);
}

void Profile_Task::setTaskList(const GetMissionListBackMessage& message) {
    const TaskType type{message.misType};
    if (!isKnown(type)) return;
    // Creates the table even when the list is empty, which is what makes hasTaskList() true for
    // the kind.
    auto& missions = missions_[type];
    missions.clear();
    for (const WireMission& entry : message.missionList) {
        if (isKnown(type, entry.missionId)) missions.replace(entry.missionId, makeRecord(type, entry));
    }
    // A time of 0 or less, like a list of another kind, leaves the earlier timeInfo_ in place.
    if (type == TaskType::Time && message.lastRefreshTime > 0) {
        // Caps the time so that the addition below cannot overflow. With a largest value of 100
        // and a refresh of 8, a time of 97 is cut to 92 and canFreshTime becomes 100.
        const Long drawnAt =
            std::min(message.lastRefreshTime, std::numeric_limits<Long>::max() - kRefreshMillis);
        timeInfo_ = {.lastRefreshTime = drawnAt, .canFreshTime = drawnAt + kRefreshMillis};
    }
    l_bus->emit(g_signal_Mission_List);
}

void Profile_Task::updateTask(const MissionTriggerMessage& message) {
    const TaskType type{message.misType};
    if (!isKnown(type, message.missionId)) return;
    const Shared<MissionRecord> mission =
        missions_[type].replace(message.missionId, makeRecord(type, message));
    l_bus->emit(g_signal_Mission_Update, mission);
}

bool Profile_Task::isKnown(TaskType type, std::optional<int> missionId) {
    const auto listed = [missionId](const SheetAccessor& sheet) {
        return !missionId || sheet.holdsNothing() || sheet.hasRow(*missionId);
    };
    bool known = false;
    // The kind is cast from a wire number and may be none of these; it then matches no case and
    // stays unknown.
    switch (type) {
        case TaskType::Daily: known = listed(l_cfg2profile->quest_daily_quest); break;
        case TaskType::Main: known = listed(l_cfg2profile->quest_main_quest); break;
        case TaskType::Time: known = listed(l_cfg2profile->quest_time_quest); break;
    }
    if (!known)
        dropped_.drop("a mission of kind {} ({}), which no mission sheet lists", toInt(type),
                      missionId.value_or(0));
    return known;
}

}  // namespace qf
