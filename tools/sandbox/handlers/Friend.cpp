/*
 * Keeps the player's social lists and answers the requests that read or change them, with the
 * sandbox's neighbours as the other people. One vector of role and list pairs in FriendState backs
 * it all: the queries filter it, while the request handlers change it through list and unlist,
 * which also push the matching update to the client. These handlers run their checks before the
 * first change, so a refused request leaves the lists as they were. New applications come from a
 * tick, and passing one turns it into a friendship.
 */
#include "script/network/client2server/Friend.h"

#include <algorithm>

#include "script/base/enum/Enum_Social.h"
#include "script/network/server2client/Friend.h"
#include "script/rules/social/FriendLists.h"
#include "script/stores/Profile_Friend.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

/// Any other `udpateType` than the one that adds removes.
constexpr int kRemoved = kFriendAdded + 1;
/// The most players that one list holds.
constexpr std::size_t kListLimit = kMostListed;
/// How often someone new asks to be the player's friend.
constexpr Long kRequestEvery = 10 * kMinute;

// One membership. A role can stand in several lists through several entries, such as Friend and
// Black together, but the checks before each insertion keep the same pair from occurring twice.
struct Relation {
    Long roleId{};
    FriendType list{};
    WIRE_FIELDS(roleId, list)
};

struct FriendState {
    static constexpr auto kKey = "friends";

    std::vector<Relation> relations;
    // 0 means that no request is scheduled yet; the first tick then sets the time.
    Long nextRequest{};
    WIRE_FIELDS(relations, nextRequest)

    void seedVeteran(Player&) {
        using enum FriendType;
        // Gives three friends, one enemy, one blocked role and two open applications. The indices
        // reach 10, so kNeighbours must have at least eleven entries.
        relations = {{kNeighbours[0].roleId, Friend}, {kNeighbours[1].roleId, Friend},
                     {kNeighbours[7].roleId, Friend}, {kNeighbours[4].roleId, Enemy},
                     {kNeighbours[10].roleId, Black}, {kNeighbours[8].roleId, Apply},
                     {kNeighbours[9].roleId, Apply}};
    }

    [[nodiscard]] bool holds(Long roleId, FriendType list) const {
        return std::ranges::any_of(relations,
                                   [&](const Relation& r) { return r.roleId == roleId && r.list == list; });
    }
    [[nodiscard]] std::size_t count(FriendType list) const {
        return static_cast<std::size_t>(std::ranges::count(relations, list, &Relation::list));
    }
};

WireFriend entryOf(const Neighbour& neighbour) {
    // Null for a neighbour without an alliance, whose two league names are then sent empty.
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

std::vector<WireFriend> entriesOf(Player& player, FriendType list) {
    std::vector<WireFriend> entries;
    for (const Relation& relation : selectBy(player.state<FriendState>().relations, &Relation::list, list)) {
        // A role that is not among the neighbours is skipped, so the result can be shorter than
        // what FriendState::count gives for the same list.
        if (const Neighbour* neighbour = findBy(kNeighbours, &Neighbour::roleId, relation.roleId)) {
            entries.push_back(entryOf(*neighbour));
        }
    }
    return entries;
}

void announce(Player& player, const Neighbour& neighbour, FriendType list, int change) {
    UpdateFriendMessage pushed;
    // Fills just the WireFriend part of the message; the list and the kind of change are set
    // separately below.
    static_cast<WireFriend&>(pushed) = entryOf(neighbour);
    pushed.friType = static_cast<int>(list);
    pushed.udpateType = change;
    player.push(GC_UPDATEFRIEND, pushed);
}

void unlist(Player& player, const Neighbour& neighbour, FriendType list) {
    auto& relations = player.state<FriendState>().relations;
    const auto erased = std::erase_if(
        relations, [&](const Relation& r) { return r.roleId == neighbour.roleId && r.list == list; });
    // Silent when nothing was erased, so callers can unlist a role without first checking that it
    // is listed.
    if (erased > 0) announce(player, neighbour, list, kRemoved);
}

// Checks neither for a duplicate nor for the limit: callers do both beforehand.
void list(Player& player, const Neighbour& neighbour, FriendType list) {
    player.state<FriendState>().relations.push_back({neighbour.roleId, list});
    announce(player, neighbour, list, kFriendAdded);
}

/// All friends count as online.
GetFriendListBackMessage friendList(Player& player, const GetFriendListMessage& request) {
    const FriendType list{request.friType};
    std::vector<WireFriend> entries = entriesOf(player, list);
    // The size has to be read here, before the entries are moved into the reply.
    if (list == FriendType::Friend) player.push(GC_MYFRIENDONLINECOUNT, {static_cast<int>(entries.size())});
    return {request.friType, std::move(entries)};
}

// Counted from the entries rather than the raw relations, so the number agrees with the length of
// the list that friendList returns for applications.
GetApplyNumBackMessage applicationCount(Player& player) {
    return {static_cast<int>(entriesOf(player, FriendType::Apply).size())};
}

/// A friend is no enemy, and the other way round; blocking stands apart.
AddFriendResult addToList(Player& player, const AddFriendMessage& request) {
    const FriendType kind{request.friType};
    // Also refuses Apply, so a client cannot write an application into its own list.
    if (kind != FriendType::Friend && kind != FriendType::Enemy && kind != FriendType::Black) {
        return AddFriendResult::NotListed;
    }
    if (request.tarRoleName == player.identity.roleName) return AddFriendResult::Self;
    const Neighbour* target = findBy(kNeighbours, &Neighbour::name, std::string_view{request.tarRoleName});
    if (!target) return AddFriendResult::UnknownName;
    auto& state = player.state<FriendState>();
    // Tested before the limit, so that someone already in a full list is answered with
    // AlreadyListed and not with ListFull.
    if (state.holds(target->roleId, kind)) return AddFriendResult::AlreadyListed;
    if (state.count(kind) >= kListLimit) return AddFriendResult::ListFull;
    // Refuses friendship alone; the same neighbour can still be made an enemy or be blocked.
    if (kind == FriendType::Friend && target->roleId == kBlocker.roleId)
        return AddFriendResult::BlockedByThem;
    // For an enemy who has also applied, the client gets three updates in order: removed from
    // Enemy, removed from Apply, added to Friend.
    if (kind == FriendType::Friend) {
        unlist(player, *target, FriendType::Enemy);
        unlist(player, *target, FriendType::Apply);
    }
    // An open application survives this, so a role can be in Enemy and Apply at once, which
    // passApplication has to clear up.
    if (kind == FriendType::Enemy) unlist(player, *target, FriendType::Friend);
    list(player, *target, kind);
    return AddFriendResult::Added;
}

AddFriendResult delFriend(Player& player, const DelFriendMessage& request) {
    const Neighbour* target = findBy(kNeighbours, &Neighbour::roleId, request.tarRoleId);
    const FriendType kind{request.friType};
    // The list comes from the request, so this removes from whichever list holds the role,
    // applications included.
    if (!target || !player.state<FriendState>().holds(target->roleId, kind))
        return AddFriendResult::NotListed;
    unlist(player, *target, kind);
    return AddFriendResult::Added;
}

AddFriendResult passApplication(Player& player, const PassFriendApplyMessage& request) {
    const Neighbour* target = findBy(kNeighbours, &Neighbour::roleId, request.tarRoleId);
    auto& state = player.state<FriendState>();
    if (!target || !state.holds(target->roleId, FriendType::Apply)) return AddFriendResult::NotListed;
    // Checked before anything is removed, so the application stays open when there is no room for
    // another friend.
    if (state.count(FriendType::Friend) >= kListLimit) return AddFriendResult::ListFull;
    unlist(player, *target, FriendType::Apply);
    unlist(player, *target, FriendType::Enemy);
    // Needs no check for an existing friendship: addToList drops the application when it adds a
    // friend, and sendRequests picks roles that are in no list.
    list(player, *target, FriendType::Friend);
    return AddFriendResult::Added;
}

AddFriendResult refuseApplication(Player& player, const RefuseFriendApplyMessage& request) {
    const Neighbour* target = findBy(kNeighbours, &Neighbour::roleId, request.tarRoleId);
    if (!target || !player.state<FriendState>().holds(target->roleId, FriendType::Apply)) {
        return AddFriendResult::NotListed;
    }
    unlist(player, *target, FriendType::Apply);
    return AddFriendResult::Added;
}

/// Now and then a neighbour whom the player has in no list asks to be a friend.
void sendRequests(Player& player) {
    auto& state = player.state<FriendState>();
    // The first tick just starts the clock, so the first request comes ten minutes later at the
    // earliest.
    if (state.nextRequest == 0) state.nextRequest = player.now() + kRequestEvery;
    if (player.now() < state.nextRequest) return;
    // Moved on before the checks below, so a turn without room or without a stranger is skipped
    // until the next interval. Counting from now also means that a long gap brings one request,
    // not one for each interval missed.
    state.nextRequest = player.now() + kRequestEvery;
    if (state.count(FriendType::Apply) >= kMostApplications) return;
    // Takes the first match in the order of kNeighbours. A refused applicant is in no list again
    // and so can be the next to ask.
    const auto stranger = std::ranges::find_if(kNeighbours, [&](const Neighbour& neighbour) {
        return std::ranges::none_of(state.relations,
                                    [&](const Relation& r) { return r.roleId == neighbour.roleId; });
    });
    if (stranger != kNeighbours.end()) list(player, *stranger, FriendType::Apply);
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
