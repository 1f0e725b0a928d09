#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/network/server2client/Role.h"

namespace qf {

/// A commander's battles, summed in 64 bits so that counts at the ends of their fields do not overflow.
struct BattleTotals {
    std::int64_t won = 0;
    std::int64_t lost = 0;
};
[[nodiscard]] BattleTotals battleTotals(const GetOneRoleInfoBackMessage& role);

/// What a commander who has fought no battle shows for a win rate.
inline constexpr std::string_view kNoWinRate = "—";

/// The whole per cent of battles won, `kNoWinRate` for none at all. A count below 0 counts as 0.
[[nodiscard]] std::string winRate(BattleTotals totals);

/// "x:1 y:2 z:3".
[[nodiscard]] std::string basePlace(int x, int y, int z);

}  // namespace qf
