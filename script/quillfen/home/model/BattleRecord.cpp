#include "script/quillfen/home/model/BattleRecord.h"

#include <algorithm>

#include <fmt/format.h>

#include "script/base/util/StringUtil.h"

namespace qf {

BattleTotals battleTotals(const GetOneRoleInfoBackMessage& role) {
    return {.won = std::int64_t{role.attackWinCount} + role.defenseWinCount,
            .lost = std::int64_t{role.attackFailCount} + role.defenseFailCount};
}

std::string winRate(BattleTotals totals) {
    const std::int64_t won = std::max<std::int64_t>(totals.won, 0);
    const std::int64_t all = won + std::max<std::int64_t>(totals.lost, 0);
    // Nothing won of nothing fought is no rate at all, neither a full one nor none.
    if (all == 0) return std::string{kNoWinRate};
    return fmt::format("{}%", won * 100 / all);
}

std::string basePlace(int x, int y, int z) {
    return StringUtil::coordinates(x, y, z);
}

}  // namespace qf
