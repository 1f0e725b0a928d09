#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/core/Shared.h"
#include "script/network/server2client/Rank.h"
#include "script/stores/Store.h"

namespace qf {

/// The leaderboards, by the server's ids: five of players, then two of alliances.
enum class RankType {
    BATTLE_PORER = 101,
    SHIP_LEVE = 102,
    KILL = 103,
    SHIP_BUILD = 104,
    COLLECT = 105,
    KILL_UNION = 201,
    BATTLE_PORER_UNION = 202,
};

/// The boards in the order of the menu.
inline constexpr std::array RankListType{
    RankType::BATTLE_PORER,      RankType::SHIP_LEVE, RankType::KILL,
    RankType::SHIP_BUILD,        RankType::COLLECT,   RankType::KILL_UNION,
    RankType::BATTLE_PORER_UNION};

[[nodiscard]] bool isKnownBoard(RankType type);
[[nodiscard]] bool isAllianceBoard(RankType type);

using RankRecord = GetRankListBackMessage;

/// Each board's last answer, kept until the time at which the server says it is stale.
class Profile_Rank final : public Store {
public:
    /// An answer that comes already stale, as from a server whose clock is wrong, still stands this long, so
    /// that a board which redraws on every answer does not ask again at once, and for ever.
    static constexpr Long kLeastHoldMillis = 60'000;

    Profile_Rank();
    void clear() override;

    /// The board's answer while it holds; otherwise null.
    [[nodiscard]] Shared<RankRecord> getRankList(RankType type) const;
    /// Unless the board's answer holds, forgets it and asks for the board, on every such call.
    void askForRankList(RankType type);

private:
    struct Held {
        Shared<RankRecord> answer;
        /// The server's time until which it holds.
        Long until = 0;
    };

    void setRankList(const GetRankListBackMessage& message);

    std::map<RankType, Held> boards_;
};

}  // namespace qf
