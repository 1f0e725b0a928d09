#pragma once

#include "script/network/MessageType.h"

// Missions, and personal and world targets.
namespace qf {

/// Answered by GC_GET_MISSION_LIST.
struct GetMissionListMessage {
    int misType{};
    WIRE_FIELDS(misType)
};
inline constexpr Request<GetMissionListMessage> CG_GET_MISSION_LIST{12201};

/// Answered by the generic result.
struct CompleteMissionMessage {
    int misType{};
    int missionId{};
    WIRE_FIELDS(misType, missionId)
};
inline constexpr Request<CompleteMissionMessage> CG_COMPLETE_MISSION{12203};

/// Answered by the generic result.
struct StartTimeMissionMessage {
    int missionId{};
    WIRE_FIELDS(missionId)
};
inline constexpr Request<StartTimeMissionMessage> CG_START_TIME_MISSION{12204};

/// Answered by the generic result.
struct RefreshTimeMissionMessage {
    int refreshType{};
    WIRE_FIELDS(refreshType)
};
inline constexpr Request<RefreshTimeMissionMessage> CG_REFRESH_TIME_MISSION{12205};

/// Answered by GC_GET_PERSONAL_TARGET.
inline constexpr Request<> CG_GET_PERSONAL_TARGET{12251};

/// Answered by GC_GET_WORLD_TARGET.
inline constexpr Request<> CG_GET_WORLD_TARGET{12253};

/// Answered by GC_GET_WORLD_HISRANK.
inline constexpr Request<> CG_GET_WORLD_HISRANK{12255};

/// Answered by GC_GET_WORLD_TARGET_SHOP.
inline constexpr Request<> CG_GET_WORLD_TARGET_SHOP{12259};

}  // namespace qf
