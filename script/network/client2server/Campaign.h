/*
 * Declares the requests that attack a campaign point, sweep it, fetch point and chapter status,
 * and claim a star box.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Campaign.h"
#include "script/network/server2client/Common.h"

// Chapters, stages, star boxes and sweeps.
namespace qf {

struct AttackPointMessage {
    int pointId{};
    int difficultyType{};
    Long armyId{};
    WIRE_FIELDS(pointId, difficultyType, armyId)
};
// Either answer ends an ask(). If the generic result comes and no onRefused was given, the wait
// ends without calling the asker.
inline constexpr Request<AttackPointMessage, GC_ATTACKPOINT, GC_COMMON_RESULT_MSG> CG_ATTACKPOINT{12601_bus};

struct GetPointStatusMessage {
    int chapterId{};
    WIRE_FIELDS(chapterId)
};
// The message has no about(), so asks for chapters 1 and 2 are paired with their replies by order.
inline constexpr Request<GetPointStatusMessage, GC_GETPOINTSTATUS> CG_GETPOINTSTATUS{12603_bus};

inline constexpr Request<NoData, GC_GETCHAPTERTSTATUS> CG_GETCHAPTERTSTATUS{12605_bus};

struct MopboardPointMessage {
    /// The most runs of one sweep.
    static constexpr int kMostRuns = 10;

    int pointId{};
    int difficultyType{};
    Long armyId{};
    int mopboardCount{};
    WIRE_FIELDS(pointId, difficultyType, armyId, mopboardCount)
};
inline constexpr Request<MopboardPointMessage, GC_MOPBOARDPOINT, GC_COMMON_RESULT_MSG> CG_MOPBOARDPOINT{
    12607_bus};

struct GetStarBoxMessage {
    int starBoxId{};
    WIRE_FIELDS(starBoxId)
};
// The generic result does not say which starBoxId it is about; an asker must remember that itself.
inline constexpr Request<GetStarBoxMessage, GC_COMMON_RESULT_MSG> CG_GETSTARBOX{12609_bus};

}  // namespace qf
