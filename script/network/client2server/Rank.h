/*
 * Asks for one leaderboard at a time, picked by rankType, which about() also returns to identify
 * the request.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Rank.h"

// Leaderboards.
namespace qf {

struct GetRankListMessage {
    int rankType{};
    WIRE_FIELDS(rankType)
    [[nodiscard]] auto about() const { return rankType; }
};
inline constexpr Request<GetRankListMessage, GC_GET_RANK_LIST> CG_GET_RANK_LIST{12351_bus};

}  // namespace qf
