#include "script/network/client2server/Friend.h"

#include <algorithm>

#include "script/network/server2client/Friend.h"
#include "script/rules/social/FriendLists.h"
#include "script/stores/Profile_Friend.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

enum class ListType { Friends = 1, Enemies, Blocked, Applications };

/// 10 to 13 are the cases that the add dialog names.
enum class FriendResult {
    Done = 1,
    Self = 2,
    NotListed = 3,
    UnknownName = 10,
    AlreadyListed = 11,
    ListFull = 12,
    BlocksYou = 13,
};

/// Any other `udpateType` than the one that adds removes.
constexpr int kRemoved = kFriendAdded + 1;
/// The most players that one list holds.
constexpr std::size_t kListLimit = kMostListed;
/// How often someone new asks to be the player's friend.
constexpr Long kRequestEvery = 10 * kMinute;

struct Relation {
    Long roleId{};
    ListType list{};
    WIRE_FIELDS(roleId, list)
};

struct FriendState {
    static constexpr auto kKey = "friends";

    std::vector<Relation> relations;
    Long nextRequest{};
    WIRE_FIELDS(relations, nextRequest)

    void seedVeteran(Player&) {
        using enum ListType;
        relations = {{kNeighbours[0].roleId, Friends},     {kNeighbours[1].roleId, Friends},
                     {kNeighbours[7].roleId, Friends},     {kNeighbours[4].roleId, Enemies},
                     {kNeighbours[10].roleId, Blocked},    {kNeighbours[8].roleId, Applications},
                     {kNeighbours[9].roleId, Applications}};
    }

    [[nodiscard]] bool holds(Long roleId, ListType list) const {
        return std::ranges::any_of(relations,
                                   [&](const Relation& r) { return r.roleId == roleId && r.list == list; });
    }
    [[nodiscard]] std::size_t count(ListType list) const {
        return static_cast<std::size_t>(std::ranges::count(relations, list, &Relation::list));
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

void announce(Player& player, const Neighbour& neighbour, ListType list, int change) {
    UpdateFriendMessage pushed;
    static_cast<WireFriend&>(pushed) = entryOf(neighbour);
    pushed.friType = static_cast<int>(list);
    pushed.udpateType = change;
    player.push(GC_UPDATEFRIEND, pushed);
}

void unlist(Player& player, const Neighbour& neighbour, ListType list) {
    auto& relations = player.state<FriendState>().relations;
    const auto erased = std::erase_if(
        relations, [&](const Relation& r) { return r.roleId == neighbour.roleId && r.list == list; });
    if (erased > 0) announce(player, neighbour, list, kRemoved);
}

void list(Player& player, const Neighbour& neighbour, ListType list) {
    player.state<FriendState>().relations.push_back({neighbour.roleId, list});
    announce(player, neighbour, list, kFriendAdded);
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

/// A friend is no enemy, and the other way round; blocking stands apart.
FriendResult addToList(Player& player, const AddFriendMessage& request) {
    const ListType kind{request.friType};
    if (kind != ListType::Friends && kind != ListType::Enemies && kind != ListType::Blocked) {
        return FriendResult::NotListed;
    }
    if (request.tarRoleName == player.identity.roleName) return FriendResult::Self;
    const Neighbour* target = findBy(kNeighbours, &Neighbour::name, std::string_view{request.tarRoleName});
    if (!target) return FriendResult::UnknownName;
    auto& state = player.state<FriendState>();
    if (state.holds(target->roleId, kind)) return FriendResult::AlreadyListed;
    if (state.count(kind) >= kListLimit) return FriendResult::ListFull;
    if (kind == ListType::Friends && target->roleId == kBlocker.roleId) return FriendResult::BlocksYou;
    if (kind == ListType::Friends) {
        unlist(player, *target, ListType::Enemies);
        unlist(player, *target, ListType::Applications);
    }
    if (kind == ListType::Enemies) unlist(player, *target, ListType::Friends);
    list(player, *target, kind);
    return FriendResult::Done;
}

FriendResult delFriend(Player& player, const DelFriendMessage& request) {
    const Neighbour* target = findBy(kNeighbours, &Neighbour::roleId, request.tarRoleId);
    const ListType kind{request.friType};
    if (!target || !player.state<FriendState>().holds(target->roleId, kind)) return FriendResult::NotListed;
    unlist(player, *target, kind);
    return FriendResult::Done;
}

FriendResult passApplication(Player& player, const PassFriendApplyMessage& request) {
    const Neighbour* target = findBy(kNeighbours, &Neighbour::roleId, request.tarRoleId);
    auto& state = player.state<FriendState>();
    if (!target || !state.holds(target->roleId, ListType::Applications)) return FriendResult::NotListed;
    if (state.count(ListType::Friends) >= kListLimit) return FriendResult::ListFull;
    unlist(player, *target, ListType::Applications);
    unlist(player, *target, ListType::Enemies);
    list(player, *target, ListType::Friends);
    return FriendResult::Done;
}

FriendResult refuseApplication(Player& player, const RefuseFriendApplyMessage& request) {
    const Neighbour* target = findBy(kNeighbours, &Neighbour::roleId, request.tarRoleId);
    if (!target || !player.state<FriendState>().holds(target->roleId, ListType::Applications)) {
        return FriendResult::NotListed;
    }
    unlist(player, *target, ListType::Applications);
    return FriendResult::Done;
}

/// Now and then a neighbour whom the player has in no list asks to be a friend.
void sendRequests(Player& player) {
    auto& state = player.state<FriendState>();
    if (state.nextRequest == 0) state.nextRequest = player.now() + kRequestEvery;
    if (player.now() < state.nextRequest) return;
    state.nextRequest = player.now() + kRequestEvery;
    if (state.count(ListType::Applications) >= kMostApplications) return;
    const auto stranger = std::ranges::find_if(kNeighbours, [&](const Neighbour& neighbour) {
        return std::ranges::none_of(state.relations,
                                    [&](const Relation& r) { return r.roleId == neighbour.roleId; });
    });
    if (stranger != kNeighbours.end()) list(player, *stranger, ListType::Applications);
}

}  // namespace

void addFriend(Features& features) {
    features.keep<FriendState>();
    features.on(CG_GETFRIENDLIST, friendList);
    features.on(CG_GETAPPLYNUM, applicationCount);
    features.on(CG_ADDFRIEND, addToList);
    features.on(CG_DELFRIEND, delFriend);
    features.on(CG_PASSFRIENDAPPLY, passApplication);
    features.on(CG_REFUSEFRIENDAPPLY, refuseApplication);
    features.onTick(sendRequests);
}

}  // namespace qf::sandbox
