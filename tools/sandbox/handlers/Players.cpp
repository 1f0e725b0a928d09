/*
 * Answers a request for a commander's card by role id. The player's own card is filled from live
 * state, a neighbour's from the fixed table plus war counts made up from the id, and any other id
 * gets a nearly empty card. Nothing is stored or changed on the way, so the same question about a
 * neighbour gets the same answer.
 */
#include <algorithm>
#include <climits>

#include "script/network/client2server/Role.h"
#include "script/network/server2client/Role.h"
#include "script/stores/GalaxyGrid.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Vip.h"

// The card of any commander: the player's own, or a neighbour's.
namespace qf::sandbox {
namespace {

/// Has never fought.
constexpr const Neighbour& kNewcomer = kNeighbours[10];
/// Has fought so much that the counts stand at the ends of their fields.
constexpr const Neighbour& kVeteranOfWars = kNeighbours[4];

/// The card's counts are ints: a larger one stands at the end of the field.
int countOf(Long count) {
    // A count of 3,000,000,000 is shown as 2,147,483,647; a plain cast could turn it negative.
    return static_cast<int>(std::min<Long>(count, INT_MAX));
}

// The card wants coordinates, while the callers know a galaxy's id, so x and y are derived here
// for both kinds of card.
void place(GetOneRoleInfoBackMessage& card, int galaxyId, int posZ) {
    const GalaxyXY xy = galaxyXYOf(galaxyId);
    card.posX = xy.x;
    card.posY = xy.y;
    card.posZ = posZ;
}

GetOneRoleInfoBackMessage ownCard(Player& player) {
    const auto& league = player.state<LeagueState>();
    GetOneRoleInfoBackMessage card{.roleId = player.identity.roleId,
                                   .img = player.identity.img,
                                   .vipLevel = activeVipLevel(player),
                                   .leagueShort = league.isMember() ? league.info.leagueShort : "",
                                   .roleName = player.identity.roleName};
    const auto& record = player.state<BattleRecord>();
    card.attackWinCount = record.attacksWon;
    card.attackFailCount = record.attacksLost;
    card.defenseWinCount = record.defencesWon;
    card.defenseFailCount = record.defencesLost;
    // The ship counts are wider than the card's fields and pass through countOf; the others are
    // copied as they are.
    card.deadSoldierCount = countOf(record.shipsLost);
    card.killSoldierCount = countOf(record.shipsDestroyed);
    card.killArmyCount = record.fleetsBeaten;
    card.killBossCount = record.bossesBeaten;
    place(card, kHomeGalaxy, kHomeSlot);
    return card;
}

GetOneRoleInfoBackMessage neighbourCard(const Neighbour& neighbour) {
    const Alliance* alliance = neighbour.alliance();
    // The last two digits of the id stand in for a history. An id ending in 37 gets 74 attacks won
    // and 37 lost, 40 defences won and 1 lost, 1480 ships lost and 2405 destroyed, 37 fleets
    // beaten and 1 boss.
    const int seed = static_cast<int>(neighbour.roleId % 100);
    GetOneRoleInfoBackMessage card{.roleId = neighbour.roleId,
                                   .img = std::string{neighbour.img},
                                   .vipLevel = neighbour.vipLevel,
                                   .leagueShort = alliance ? std::string{alliance->tag} : "",
                                   .roleName = std::string{neighbour.name}};
    // Two neighbours are set apart from the formula to show the extremes. For the newcomer neither
    // branch runs, so the war counts keep the message's defaults.
    if (neighbour.roleId == kVeteranOfWars.roleId) {
        card.attackWinCount = INT_MAX;
        card.defenseWinCount = INT_MAX;
        card.attackFailCount = INT_MAX;
        card.defenseFailCount = 1;
        card.killSoldierCount = INT_MAX;
    } else if (neighbour.roleId != kNewcomer.roleId) {
        card.attackWinCount = seed * 2;
        card.attackFailCount = seed;
        card.defenseWinCount = seed + 3;
        card.defenseFailCount = seed % 4;
        card.deadSoldierCount = seed * 40;
        card.killSoldierCount = seed * 65;
        card.killArmyCount = seed;
        card.killBossCount = seed % 3;
    }
    place(card, neighbour.galaxyId, neighbour.posZ);
    return card;
}

/// An unknown id gets a card with that id and nothing else.
GetOneRoleInfoBackMessage roleCard(Player& player, const GetOneRoleInfoMessage& request) {
    // Asked first, so that the player's own id is answered from state and not looked up among the
    // neighbours.
    if (request.roleId == player.identity.roleId) return ownCard(player);
    if (const Neighbour* neighbour = findBy(kNeighbours, &Neighbour::roleId, request.roleId)) {
        return neighbourCard(*neighbour);
    }
    return {.roleId = request.roleId};
}

}  // namespace

void addPlayers(Features& features) {
    features.on(CG_GET_ONE_ROLEINFO, roleCard);
}

}  // namespace qf::sandbox
