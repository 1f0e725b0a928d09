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

/// The post of another member of the player's alliance.
struct MemberPost {
    Long roleId{};
    int leagueJob{};
    WIRE_FIELDS(roleId, leagueJob)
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
    /// The posts of the other members, who are plain members unless listed, and those whom the leader has
    /// expelled.
    std::vector<MemberPost> posts;
    std::vector<Long> expelled;
    WIRE_FIELDS(info, membership, applications, joinRequests, admitted, posts, expelled)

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

/// What the client is told of the player's alliance, with its members counted.
[[nodiscard]] GetLeagueInfoBackMessage allianceInfo(Player& player);

}  // namespace qf::sandbox
