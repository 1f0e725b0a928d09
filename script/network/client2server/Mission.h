/*
 * Fetches missions by misType and targets without any fields, and asks for missions to be
 * completed, started or refreshed, which is answered by the generic result.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Mission.h"

// Missions, and personal and world targets.
namespace qf {

struct GetMissionListMessage {
    // Also returned by about(), so requests for types 1 and 2 give different values there.
    int misType{};
    WIRE_FIELDS(misType)
    [[nodiscard]] auto about() const { return misType; }
};
inline constexpr Request<GetMissionListMessage, GC_GET_MISSION_LIST> CG_GET_MISSION_LIST{12201_bus};

// Needs the type as well as the mission id, whereas StartTimeMissionMessage sends the id alone.
struct CompleteMissionMessage {
    int misType{};
    int missionId{};
    WIRE_FIELDS(misType, missionId)
};
inline constexpr Request<CompleteMissionMessage, GC_COMMON_RESULT_MSG> CG_COMPLETE_MISSION{12203_bus};

struct StartTimeMissionMessage {
    int missionId{};
    WIRE_FIELDS(missionId)
};
inline constexpr Request<StartTimeMissionMessage, GC_COMMON_RESULT_MSG> CG_START_TIME_MISSION{12204_bus};

// Names no mission, so the message can't limit a refresh to one of them.
struct RefreshTimeMissionMessage {
    int refreshType{};
    WIRE_FIELDS(refreshType)
};
inline constexpr Request<RefreshTimeMissionMessage, GC_COMMON_RESULT_MSG> CG_REFRESH_TIME_MISSION{12205_bus};

inline constexpr Request<NoData, GC_GET_PERSONAL_TARGET> CG_GET_PERSONAL_TARGET{12251_bus};

inline constexpr Request<NoData, GC_GET_WORLD_TARGET> CG_GET_WORLD_TARGET{12253_bus};

inline constexpr Request<NoData, GC_GET_WORLD_HISRANK> CG_GET_WORLD_HISRANK{12255_bus};

inline constexpr Request<NoData, GC_GET_WORLD_TARGET_SHOP> CG_GET_WORLD_TARGET_SHOP{12259_bus};

}  // namespace qf
