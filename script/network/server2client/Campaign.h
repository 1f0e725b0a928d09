#pragma once

#include "script/base/util/Flags.h"
#include "script/network/MessageType.h"

// Chapters, stages, star boxes and sweeps.
namespace qf {

/// `generateReport` is the key of the battle report; `itemsIdAndNum` is "item|count;item|count;".
struct AttackPointBackMessage {
    /// `solderStatus`: the stage ends with a note of its own instead of the drops.
    static constexpr int kPlainNote = 9998;
    /// `armyStatus`: the fleet has been sent home.
    static constexpr int kArmyBack = 9997;
    /// `reachLimit`: the loss has a reason to show.
    static constexpr int kLimitReached = 1;

    std::string generateReport;
    std::string itemsIdAndNum;
    int pointId{};
    int difficultyType{};
    int battulStatus{};
    int solderStatus{};
    int armyStatus{};
    int reachLimit{};
    Long armyId{};
    WIRE_FIELDS(generateReport, itemsIdAndNum, pointId, difficultyType, battulStatus, solderStatus,
                armyStatus, reachLimit, armyId)
};
inline constexpr Reply<AttackPointBackMessage> GC_ATTACKPOINT{12602_bus};

/// A stage on one difficulty: an entry of `pointStatus`.
enum class StageFlag : char { Locked = '0', Open = '1', Passed = '2' };
/// A box of the chapter: an entry of `chaptertStarStatus`.
enum class BoxFlag : char { Unclaimed = '0', Claimed = '1' };

/// `pointStatus` holds one `StageFlag` for each difficulty, separated by "|".
struct WirePointStatus {
    int pointId{};
    std::string pointStatus;
    int starCount{};
    int finishTime{};
    int chapterId{};
    WIRE_FIELDS(pointId, pointStatus, starCount, finishTime, chapterId)
};

struct GetPointStatusBackMessage {
    std::vector<WirePointStatus> starList;
    std::string chaptertStarStatus;
    WIRE_FIELDS(starList, chaptertStarStatus)
};
inline constexpr Reply<GetPointStatusBackMessage> GC_GETPOINTSTATUS{12604_bus};

struct WireChapterStatus {
    int chapterId{};
    int chaptertStatus{};
    int schedule{};
    int startCount{};
    WIRE_FIELDS(chapterId, chaptertStatus, schedule, startCount)
};

struct GetChaptertStatusBackMessage {
    std::vector<WireChapterStatus> starList;
    WIRE_FIELDS(starList)
};
inline constexpr Reply<GetChaptertStatusBackMessage> GC_GETCHAPTERTSTATUS{12606_bus};

/// Rewards as "item|count;item|count;".
struct WireSweepReward {
    std::string itemsIdAndNum;
    WIRE_FIELDS(itemsIdAndNum)
};

struct MopboardPointBackMessage {
    std::vector<WireSweepReward> itemsIdAndNums;
    WIRE_FIELDS(itemsIdAndNums)
};
inline constexpr Reply<MopboardPointBackMessage> GC_MOPBOARDPOINT{12608_bus};

}  // namespace qf
