/*
 * Declares the messages for mission lists, single mission changes, and the personal and world
 * targets with their ranking and shop. Missions travel as WireMission entries, while the two
 * target messages pack their mission ids into one string.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/League.h"

// Missions, and personal and world targets.
namespace qf {

struct WireMission {
    int missionId{};
    std::string param;
    int status{};
    WIRE_FIELDS(missionId, param, status)
};

struct GetMissionListBackMessage {
    int misType{};
    std::vector<WireMission> missionList;
    Long lastRefreshTime{};
    WIRE_FIELDS(misType, missionList, lastRefreshTime)
    [[nodiscard]] auto about() const { return misType; }
};
inline constexpr Reply<GetMissionListBackMessage> GC_GET_MISSION_LIST{12202_bus};

// Flattens a WireMission and its list's `misType` into one message. WIRE_FIELDS names the
// inherited members again, so a field added to WireMission has to be added here too. Copying this
// into a WireMission drops `misType`.
struct MissionTriggerMessage : WireMission {
    int misType{};
    WIRE_FIELDS(misType, missionId, param, status)
};
inline constexpr Reply<MissionTriggerMessage> GC_MISSION_TRIGGER{12206_bus};

struct GetPersonalTargetBackMessage {
    int personalScore{};
    // All the ids in one string, so a reader has to take it apart before it can match a
    // `missionId`.
    std::string missionIds;
    Long lastRefreshTime{};
    WIRE_FIELDS(personalScore, missionIds, lastRefreshTime)
};
inline constexpr Reply<GetPersonalTargetBackMessage> GC_GET_PERSONAL_TARGET{12252_bus};

struct GetWorldTargetBackMessage {
    std::string missionIds;
    int selfWorldScore{};
    int selfWorldMedal{};
    int worldTotalScore{};
    int rank{};
    int branchNum{};
    int nowChapterNum{};
    int chapterNum{};
    Long nextRefreshTime{};
    WIRE_FIELDS(missionIds, selfWorldScore, selfWorldMedal, worldTotalScore, rank, branchNum, nowChapterNum,
                chapterNum, nextRefreshTime)
};
inline constexpr Reply<GetWorldTargetBackMessage> GC_GET_WORLD_TARGET{12254_bus};

struct WireWorldRank {
    std::string leagueShort;
    std::string roleName;
    int rank{};
    int rankScore{};
    // Each row has its own two times, so rows of one list may cover different periods.
    Long beginTime{};
    Long endTime{};
    WIRE_FIELDS(leagueShort, roleName, rank, rankScore, beginTime, endTime)
};

struct GetWorldHisrankBackMessage {
    std::vector<WireWorldRank> rankList;
    WIRE_FIELDS(rankList)
};
inline constexpr Reply<GetWorldHisrankBackMessage> GC_GET_WORLD_HISRANK{12256_bus};

struct GetWorldTargetShopBackMessage {
    // WireShopStock is not declared in this header, so a change to its fields changes this message
    // as well.
    std::vector<WireShopStock> shopList;
    WIRE_FIELDS(shopList)
};
inline constexpr Reply<GetWorldTargetShopBackMessage> GC_GET_WORLD_TARGET_SHOP{12260_bus};

}  // namespace qf
