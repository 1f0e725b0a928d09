#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "script/network/server2client/League.h"
#include "script/rules/city/Resources.h"
#include "script/sheets/Cfg2Profile.h"

// What an alliance's level-up takes from its stock, which its screen lists and the server takes.
namespace qf {

/// One stock that a level-up takes: its column of the level's row, where the alliance's record holds it, and
/// the resource that it is.
struct LevelUpCost {
    std::string_view column;
    Long GetLeagueInfoBackMessage::*held;
    ResourceType type;
};

inline constexpr std::array kLevelUpCosts{
    LevelUpCost{"league_resource1", &GetLeagueInfoBackMessage::resourceA, ResourceType::leagueresourceA},
    LevelUpCost{"league_resource2", &GetLeagueInfoBackMessage::resourceB, ResourceType::leagueresourceB},
    LevelUpCost{"league_resource3", &GetLeagueInfoBackMessage::resourceC, ResourceType::leagueresourceC},
    LevelUpCost{"league_resource4", &GetLeagueInfoBackMessage::resourceD, ResourceType::leagueresourceD},
    LevelUpCost{"league_special_resource1", &GetLeagueInfoBackMessage::leagueResourceA,
                ResourceType::leagueresourceTechA},
    LevelUpCost{"league_special_resource2", &GetLeagueInfoBackMessage::leagueResourceB,
                ResourceType::leagueresourceTechB},
    LevelUpCost{"league_special_resource3", &GetLeagueInfoBackMessage::leagueResourceC,
                ResourceType::leagueresourceTechC},
};

/// The level that a level-up from `level` reaches. A forged level at the end of an int reaches none, as a
/// level past the sheet's last reaches no row.
[[nodiscard]] constexpr std::optional<int> nextAllianceLevel(int level) {
    if (level == std::numeric_limits<int>::max()) return std::nullopt;
    return level + 1;
}

/// What reaching `level` takes of one stock: a cell below 0 takes nothing.
[[nodiscard]] Long levelUpNeed(const Cfg2Profile_League_league_member& levels, int level,
                               const LevelUpCost& cost);

}  // namespace qf
