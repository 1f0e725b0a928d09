/*
 * Declares the leaderboard answer: `rankType` tells which board it is and is what about() returns,
 * and the outer `rank` is kept apart from the `rank` of each row.
 */
#pragma once

#include "script/network/MessageType.h"

// Leaderboards.
namespace qf {

struct WireRank {
    std::string param1;
    std::string param2;
    Long roleId{};
    std::string roleName;
    int rank{};
    Long rankValue{};
    WIRE_FIELDS(param1, param2, roleId, roleName, rank, rankValue)
};

struct GetRankListBackMessage {
    int rankType{};
    int rank{};
    std::vector<WireRank> rankList;
    Long nextRefreshTime{};
    WIRE_FIELDS(rankType, rank, rankList, nextRefreshTime)
    [[nodiscard]] auto about() const { return rankType; }
};
inline constexpr Reply<GetRankListBackMessage> GC_GET_RANK_LIST{12352_bus};

}  // namespace qf
