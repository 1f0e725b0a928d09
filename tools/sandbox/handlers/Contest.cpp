/*
 * Answers the client's questions about who holds the beacons and territories, and how each contest
 * stands. No standing is stored: contestAt works it out on each call from two fixed tables, the
 * star's place and the player's clock. The handlers pick galaxies by type and region and turn each
 * contest into its wire form through markOf. For a territory, territoryMarks builds the main star
 * and its towers from one contest, and mainStars keeps just the first of them.
 */
#include "tools/sandbox/handlers/Contest.h"

#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

/// Every state lasts this long, and then begins again.
constexpr Long kRound = 4 * kHour;

/// CG_LEAGUE_MARKINFO asks with this for every region, and otherwise for what the player's alliance holds.
constexpr int kAllRegions = 0;

// An allianceId of 0 means that nobody holds the star.
struct Standing {
    State_Enum state;
    Long allianceId;
};

using enum State_Enum;
/// By region. The home region is the third. Of the two in preparation, one is another alliance's and one the
/// veteran's.
constexpr std::array<Standing, 10> kTerritories{{{PEACE, 803},
                                                 {WAR, 802},
                                                 {WAR, 801},
                                                 {PEACE, 802},
                                                 {PREPARE, 802},
                                                 {PREPARE, 801},
                                                 {PEACE, 803},
                                                 {PEACE, 801},
                                                 {WAR, 0},
                                                 {PEACE, 802}}};
// Picked by galaxy number plus slot, so adjacent slots of one galaxy take adjacent entries.
constexpr std::array<Standing, 7> kBeacons{
    {{PEACE, 801}, {WAR, 802}, {NONE, 0}, {PEACE, 803}, {WAR, 801}, {PEACE, 802}, {NONE, 0}}};

/// What the main star and each tower have left in a war, in per cent.
constexpr std::array<int, kTerritorySlots.size()> kWarHealth{82, 100, 64, 0, 27};

template <class Standings>
Standing inTurn(const Standings& standings, int turn) {
    // The modulo wraps long runs around: turn 10 in a table of ten is the first entry again.
    return standings[static_cast<std::size_t>(turn) % standings.size()];
}

int regionOf(Player& player, int galaxyId) {
    return player.sheets.world_galaxy.getBelongGroup<int>(galaxyId);
}

std::vector<int> galaxiesOfType(Player& player, GalaxyType type) {
    auto ids = player.sheets.world_galaxy.sortedIds();
    // Removing the other types keeps the sorted order, and with it the order of the marks sent.
    std::erase_if(ids, [&](int id) { return galaxyTypeOf(player, id) != type; });
    return ids;
}

/// The three kinds of mark differ in how they name the slot, which the caller fills in.
template <class Mark>
Mark markOf(const Contest& contest, int galaxyId, int posZ) {
    return {.belongGalaxy = galaxyId,
            .lostTime = contest.endTime,
            .status = toInt(contest.state),
            .starId = starIdAt(galaxyId, posZ),
            .leagueName = std::string{contest.holder.name},
            .leagueShort = std::string{contest.holder.tag},
            .img = std::string{contest.holder.emblem}};
}

GetOneMarkStarBackMessage oneBeacon(Player& player, const GetOneMarkStarMessage& request) {
    const auto star = findStar(player, request.starId);
    // A star that cannot be found is answered with its id alone, the other fields at their
    // defaults.
    if (!star) return {.starId = request.starId};
    auto mark = markOf<GetOneMarkStarBackMessage>(contestAt(player, star->galaxyId, star->posZ),
                                                  star->galaxyId, star->posZ);
    mark.postZ = star->posZ;
    return mark;
}

GetMarkStarListBackMessage regionBeacons(Player& player, const GetMarkStarListMessage& request) {
    std::vector<WireMarkStar> marks;
    for (const int galaxyId : galaxiesOfType(player, GalaxyType::Type3)) {
        if (regionOf(player, galaxyId) != request.belongGroup) continue;
        for (const int posZ : kBeaconSlots) {
            marks.push_back(markOf<WireMarkStar>(contestAt(player, galaxyId, posZ), galaxyId, posZ));
            marks.back().posZ = posZ;
        }
    }
    return {marks};
}

LeagueBattleMarkStarInfoBackMessage oneTerritory(Player& player,
                                                 const LeagueBattleMarkStarInfoMessage& request) {
    return {territoryMarks(player, request.galaxyId)};
}

LeagueBattleMarkStarInfoBackMessage mainStars(Player& player, const LeagueMarkInfoMessage& request) {
    std::vector<WireBattleMarkStar> marks;
    for (const int galaxyId : galaxiesOfType(player, GalaxyType::Type4)) {
        // Taking the front is valid because the loop visits only Type4 galaxies, the one type for
        // which territoryMarks returns any marks.
        marks.push_back(territoryMarks(player, galaxyId).front());
    }
    // Answered before membership is looked at, so a player without an alliance can still see every
    // region. Only the question about their own holdings needs an alliance.
    if (request.getType == kAllRegions) return {marks};
    const auto& league = player.state<LeagueState>();
    if (!league.isMember()) return {};
    return {selectBy(marks, &WireBattleMarkStar::leagueId, league.info.leagueId)};
}

}  // namespace

Contest contestAt(Player& player, int galaxyId, int posZ) {
    const bool territory = galaxyTypeOf(player, galaxyId) == GalaxyType::Type4;
    // Regions count from 1, so region 3 takes entry 2: at war, held by 801. A beacon whose galaxy
    // and slot add up to 109 takes entry 109 % 7 = 4, also at war under 801.
    const Standing standing =
        territory ? inTurn(kTerritories, regionOf(player, galaxyId) - 1) : inTurn(kBeacons, galaxyId + posZ);
    const Alliance* holder = findBy(kAlliances, &Alliance::id, standing.allianceId);
    // Shifts the rounds so that they need not all end together. A territory uses its main star's
    // slot whichever star is asked about, which gives the whole territory one common end. The end
    // time holds still between calls only as long as the dice give the same throw for the same
    // place.
    const Long phase =
        diceFor(galaxyId, territory ? kMainStarSlot : posZ)->between(0, static_cast<int>(kRound));
    // The end is the next moment at which clock plus phase is a multiple of the round. In hours,
    // with the clock at 9 and a phase of 1, 10 % 4 leaves 2 and the end is 9 + 4 - 2 = 11. Right
    // on a boundary a full round lies ahead, so the end is never in the past.
    return {.state = standing.state,
            .holder = holder ? *holder : Alliance{},
            .endTime = player.now() + kRound - (player.now() + phase) % kRound};
}

std::vector<WireBattleMarkStar> territoryMarks(Player& player, int galaxyId) {
    constexpr int kTowerIdsPerRegion = 10;
    constexpr int kWhole = 100;
    std::vector<WireBattleMarkStar> marks;
    if (galaxyTypeOf(player, galaxyId) != GalaxyType::Type4) return marks;

    const Contest contest = contestAt(player, galaxyId, kMainStarSlot);
    for (std::size_t tower = 0; tower < kTerritorySlots.size(); ++tower) {
        auto& mark =
            marks.emplace_back(markOf<WireBattleMarkStar>(contest, galaxyId, kTerritorySlots[tower]));
        mark.postZ = kTerritorySlots[tower];
        mark.leagueId = contest.holder.id;
        // Region 3 has id 30 for its main star and 31 upwards for its towers, in the order of
        // kTerritorySlots.
        mark.markTowerId = regionOf(player, galaxyId) * kTowerIdsPerRegion + static_cast<int>(tower);
        const int full = player.sheets.leagueBattle_LeagueBattle.getMarkHp<int>(mark.markTowerId);
        // The field is filled with what is left: all of it outside a war. In a war, 50000 at 82
        // per cent gives 500 * 82 = 41000. Dividing first keeps the product from exceeding the
        // full value.
        mark.lostHp = contest.state == WAR ? full / kWhole * kWarHealth[tower] : full;
    }
    return marks;
}

// Registers requests only; there is no state to keep and nothing to do on a tick.
void addContest(Features& features) {
    features.on(CG_GET_ONE_MARKSTAR, oneBeacon);
    features.on(CG_GET_MARKSTAR_LIST, regionBeacons);
    features.on(CG_LEAGUE_BATTLEMARK_STAR_INFO, oneTerritory);
    features.on(CG_LEAGUE_MARKINFO, mainStars);
}

}  // namespace qf::sandbox
