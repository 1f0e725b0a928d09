#pragma once

#include "script/network/MessageType.h"

// Leaderboards.
namespace qf {

/// Answered by GC_GET_RANK_LIST.
struct GetRankListMessage {
    int rankType{};
    WIRE_FIELDS(rankType)
};
inline constexpr Request<GetRankListMessage> CG_GET_RANK_LIST{12351};

}  // namespace qf
