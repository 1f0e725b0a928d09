#pragma once

#include "script/network/server2client/League.h"
#include "script/network/server2client/LeagueWar.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// An application to an alliance that takes members by approval, and when its leaders grant it.
struct LeagueApplication {
    Long leagueId{};
    Long grantAt{};
    WIRE_FIELDS(leagueId, grantAt)
};

/// The player's alliance, and the player's place in it.
struct LeagueState {
    static constexpr auto kKey = "league";

    GetLeagueInfoBackMessage info;
    GetRoleLeagueInfoBackMessage membership;
    std::vector<LeagueApplication> applications;
    /// Those who ask to join the player's alliance, and those whom its leaders have let in.
    std::vector<WireJoinRole> joinRequests;
    std::vector<Long> admitted;
    WIRE_FIELDS(info, membership, applications, joinRequests, admitted)

    void seedVeteran(Player& player);

    [[nodiscard]] bool isMember() const { return info.isHaveLeague == 1; }
};

/// What the alliance commands and holds.
struct LeagueForces {
    static constexpr auto kKey = "leagueForces";

    std::vector<WireHero> heroes;
    std::vector<WireSoldierTemplate> designs;
    std::vector<WireSoldier> stacks;
    std::vector<WireArmy> armies;
    std::vector<WireLeagueBuff> buffs;
    std::vector<WireAllyInfo> allies;
    WIRE_FIELDS(heroes, designs, stacks, armies, buffs, allies)

    void seedVeteran(Player& player);
};

}  // namespace qf::sandbox
