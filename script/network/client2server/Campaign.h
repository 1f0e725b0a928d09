#pragma once

#include "script/network/MessageType.h"

// Chapters, stages, star boxes and sweeps.
namespace qf {

/// Answered by GC_ATTACKPOINT.
struct AttackPointMessage {
    int pointId{};
    int difficultyType{};
    Long armyId{};
    WIRE_FIELDS(pointId, difficultyType, armyId)
};
inline constexpr Request<AttackPointMessage> CG_ATTACKPOINT{12601};

/// Answered by GC_GETPOINTSTATUS.
struct GetPointStatusMessage {
    int chapterId{};
    WIRE_FIELDS(chapterId)
};
inline constexpr Request<GetPointStatusMessage> CG_GETPOINTSTATUS{12603};

/// Answered by GC_GETCHAPTERTSTATUS.
inline constexpr Request<> CG_GETCHAPTERTSTATUS{12605};

/// Answered by GC_MOPBOARDPOINT.
struct MopboardPointMessage {
    int pointId{};
    int difficultyType{};
    Long armyId{};
    int mopboardCount{};
    WIRE_FIELDS(pointId, difficultyType, armyId, mopboardCount)
};
inline constexpr Request<MopboardPointMessage> CG_MOPBOARDPOINT{12607};

/// Answered by the generic result.
struct GetStarBoxMessage {
    int starBoxId{};
    WIRE_FIELDS(starBoxId)
};
inline constexpr Request<GetStarBoxMessage> CG_GETSTARBOX{12609};

}  // namespace qf
