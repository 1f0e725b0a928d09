#include "script/network/client2server/Friend.h"

#include "script/network/server2client/Friend.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

enum class ListType { Friends = 1, Enemies, Blocked, Applications };

struct Relation {
    Long roleId{};
    ListType list{};
    WIRE_FIELDS(roleId, list)
};

struct FriendState {
    static constexpr auto kKey = "friends";

    std::vector<Relation> relations;
    WIRE_FIELDS(relations)

    void seedVeteran(Player&) {
        using enum ListType;
        relations = {{kNeighbours[0].roleId, Friends},     {kNeighbours[1].roleId, Friends},
                     {kNeighbours[7].roleId, Friends},     {kNeighbours[4].roleId, Enemies},
                     {kNeighbours[10].roleId, Blocked},    {kNeighbours[8].roleId, Applications},
                     {kNeighbours[9].roleId, Applications}};
    }
};

WireFriend entryOf(const Neighbour& neighbour) {
    const Alliance* alliance = neighbour.alliance();
    return {.roleId = neighbour.roleId,
            .starId = starIdAt(neighbour.galaxyId, neighbour.posZ),
            .galaxyId = neighbour.galaxyId,
            .roleName = std::string{neighbour.name},
            .leagueName = alliance ? std::string{alliance->name} : "",
            .leagueShort = alliance ? std::string{alliance->tag} : "",
            .fightPower = neighbour.fightPower,
            .posZ = neighbour.posZ};
}

std::vector<WireFriend> entriesOf(Player& player, ListType list) {
    std::vector<WireFriend> entries;
    for (const Relation& relation : selectBy(player.state<FriendState>().relations, &Relation::list, list)) {
        if (const Neighbour* neighbour = findBy(kNeighbours, &Neighbour::roleId, relation.roleId)) {
            entries.push_back(entryOf(*neighbour));
        }
    }
    return entries;
}

/// All friends count as online.
GetFriendListBackMessage friendList(Player& player, const GetFriendListMessage& request) {
    const ListType list{request.friType};
    std::vector<WireFriend> entries = entriesOf(player, list);
    if (list == ListType::Friends) player.push(GC_MYFRIENDONLINECOUNT, {static_cast<int>(entries.size())});
    return {request.friType, std::move(entries)};
}

GetApplyNumBackMessage applicationCount(Player& player) {
    return {static_cast<int>(entriesOf(player, ListType::Applications).size())};
}

}  // namespace

void addFriend(Features& features) {
    features.keep<FriendState>();
    features.on(CG_GETFRIENDLIST, friendList);
    features.on(CG_GETAPPLYNUM, applicationCount);
}

}  // namespace qf::sandbox
