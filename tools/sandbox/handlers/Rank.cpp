/*
 * Answers a request for a leaderboard by building it afresh from the neighbours, the alliances and
 * the player's present state; no board is stored. Player boards go through contenders, which
 * values and sorts everyone, and alliance boards sum the neighbours of each alliance. powerPlace
 * uses the same contenders list, so a place shown elsewhere agrees with the power board.
 */
#include "script/network/client2server/Rank.h"

#include <algorithm>

#include "script/network/server2client/Rank.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Rank.h"
#include "tools/sandbox/handlers/Role.h"

// The seven leaderboards: the player among the neighbours, and the alliances.
namespace qf::sandbox {
namespace {

// The values are the rankType numbers that the client sends and gets back, so they can't be
// renumbered here alone.
enum class Board {
    Power = 101,
    FlagshipLevel = 102,
    Kills = 103,
    ShipsBuilt = 104,
    Gathered = 105,
    AllianceKills = 201,
    AlliancePower = 202,
};

/// A board holds for this long before the client must ask again.
constexpr Long kRefreshEvery = 30 * kMinute;
/// The flagship that each neighbour's entry on the flagship board names.
constexpr std::array kFlagships{"1011", "1012", "1011"};

struct Contender {
    Long roleId{};
    std::string roleName;
    const Alliance* alliance{};
    Long value{};
};

// Scores are derived from power and a small fixed seed, so they stay the same between requests
// while the power does. Power 4,000 with seed 5 gives 4,000 / 40 + 35 = 135 kills, 4,000 / 25 + 15
// = 175 ships and 36,000 + 5,000 = 41,000 gathered. The flagship level ignores power: seed 5 gives
// 10 + 5 = 15.
Long valueOn(Board board, Long fightPower, Long seed) {
    switch (board) {
        case Board::Power: return fightPower;
        case Board::FlagshipLevel: return 10 + seed % 30;
        case Board::Kills: return fightPower / 40 + seed * 7;
        case Board::ShipsBuilt: return fightPower / 25 + seed * 3;
        case Board::Gathered: return fightPower * 9 + seed * 1'000;
        default: return 0;
    }
}

std::vector<Contender> contenders(Player& player, Board board) {
    std::vector<Contender> all;
    for (const Neighbour& neighbour : kNeighbours) {
        all.push_back({neighbour.roleId, std::string{neighbour.name}, neighbour.alliance(),
                       valueOn(board, neighbour.fightPower, neighbour.roleId % 17)});
    }
    const auto& league = player.state<LeagueState>();
    const Alliance* own =
        league.isMember() ? findBy(kAlliances, &Alliance::id, league.info.leagueId) : nullptr;
    // The player stands by the power that the top bar shows.
    all.push_back(
        {player.identity.roleId, player.identity.roleName, own, valueOn(board, fightPower(player), 5)});
    // Highest first. The player was added last and the sort is stable, so on equal values the
    // neighbours stand ahead of the player.
    std::ranges::stable_sort(all, std::greater{}, &Contender::value);
    return all;
}

GetRankListBackMessage playerBoard(Player& player, Board board) {
    GetRankListBackMessage answer{.rankType = static_cast<int>(board)};
    int place = 0;
    for (const Contender& contender : contenders(player, board)) {
        ++place;
        WireRank entry{.roleId = contender.roleId,
                       .roleName = contender.roleName,
                       .rank = place,
                       .rankValue = contender.value};
        if (board == Board::FlagshipLevel) {
            // The flagship follows the place, not the contender: place 1 takes index 1, place 2
            // index 2, place 3 index 0, and then the cycle repeats. On the other boards the same
            // field carries the alliance's tag.
            entry.param1 = kFlagships[static_cast<std::size_t>(place) % kFlagships.size()];
        } else if (contender.alliance) {
            entry.param1 = std::string{contender.alliance->tag};
            entry.param2 = std::string{contender.alliance->name};
        }
        if (contender.roleId == player.identity.roleId) answer.rank = place;
        answer.rankList.push_back(std::move(entry));
    }
    return answer;
}

/// Each alliance is represented by its strongest neighbour; the veteran's own by the veteran.
GetRankListBackMessage allianceBoard(Player& player, Board board) {
    GetRankListBackMessage answer{.rankType = static_cast<int>(board)};
    struct Standing {
        const Alliance* alliance;
        Long value;
        const Neighbour* lead;
    };
    std::vector<Standing> standings;
    for (const Alliance& alliance : kAlliances) {
        // The lead is null until a neighbour of this alliance is found. It is read without a check
        // further down, so an alliance that is not the player's own needs at least one neighbour.
        Standing standing{&alliance, 0, nullptr};
        for (const Neighbour& neighbour : kNeighbours) {
            if (neighbour.allianceId != alliance.id) continue;
            // Only neighbours are summed; the player's power is not added. Kills are divided
            // before summing, so each neighbour rounds down: two with power 100 give 2 + 2 = 4,
            // not 5.
            standing.value +=
                board == Board::AlliancePower ? neighbour.fightPower : neighbour.fightPower / 40;
            if (!standing.lead || neighbour.fightPower > standing.lead->fightPower)
                standing.lead = &neighbour;
        }
        standings.push_back(standing);
    }
    // Two more alliances of strangers, so that the board runs past the three pictured places.
    standings.push_back({nullptr, 4'000, &kNeighbours[9]});
    // The indexes used here require kNeighbours to hold at least eleven entries. Both strangers
    // have the same value on either alliance board.
    standings.push_back({nullptr, 1'500, &kNeighbours[10]});
    std::ranges::stable_sort(standings, std::greater{}, &Standing::value);
    const auto& league = player.state<LeagueState>();
    int place = 0;
    for (const Standing& standing : standings) {
        ++place;
        const bool own =
            standing.alliance && league.isMember() && standing.alliance->id == league.info.leagueId;
        WireRank entry{.param1 = standing.alliance ? std::string{standing.alliance->tag} : "NMD",
                       .param2 = standing.alliance ? std::string{standing.alliance->name} : "Nomads",
                       .roleId = own ? player.identity.roleId : standing.lead->roleId,
                       .roleName = own ? player.identity.roleName : std::string{standing.lead->name},
                       .rank = place,
                       .rankValue = standing.value};
        // Without an alliance on the board, the answer's own rank keeps its default.
        if (own) answer.rank = place;
        answer.rankList.push_back(std::move(entry));
    }
    return answer;
}

/// An unknown board is answered empty.
GetRankListBackMessage rankList(Player& player, const GetRankListMessage& request) {
    // The cast accepts any number; one that matches no case passes through the switch and leaves
    // the answer with just its rankType.
    const Board board{request.rankType};
    GetRankListBackMessage answer{.rankType = request.rankType};
    switch (board) {
        case Board::Power:
        case Board::FlagshipLevel:
        case Board::Kills:
        case Board::ShipsBuilt:
        case Board::Gathered: answer = playerBoard(player, board); break;
        case Board::AllianceKills:
        case Board::AlliancePower: answer = allianceBoard(player, board); break;
    }
    // Set after the switch, because the board functions replace the whole answer and would wipe an
    // earlier value.
    answer.nextRefreshTime = player.now() + kRefreshEvery;
    return answer;
}

}  // namespace

int powerPlace(Player& player) {
    const auto all = contenders(player, Board::Power);
    // The player is always in the list, as contenders adds an entry for that role, so the search
    // finds a place.
    const auto own = std::ranges::find(all, player.identity.roleId, &Contender::roleId);
    return static_cast<int>(own - all.begin()) + 1;
}

void addRank(Features& features) {
    features.on(CG_GET_RANK_LIST, rankList);
}

}  // namespace qf::sandbox
