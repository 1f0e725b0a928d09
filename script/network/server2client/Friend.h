/*
 * Carries whole friend lists, updates for one person, and small counters. The list and the update
 * share the fields of `WireFriend`, and `friType` says which list either belongs to. The lists
 * themselves are kept by the receiver.
 */
#pragma once

#include "script/network/MessageType.h"

// The friend, enemy and block lists.
namespace qf {

struct WireFriend {
    Long roleId{};
    Long starId{};
    int galaxyId{};
    std::string roleName;
    std::string leagueName;
    std::string leagueShort;
    Long fightPower{};
    int posZ{};
    WIRE_FIELDS(roleId, starId, galaxyId, roleName, leagueName, leagueShort, fightPower, posZ)
};

struct GetFriendListBackMessage {
    int friType{};
    std::vector<WireFriend> list;
    // `about()` returns `friType`, so the answer for one list is not taken for that of another.
    WIRE_FIELDS(friType, list)
    [[nodiscard]] auto about() const { return friType; }
};
inline constexpr Reply<GetFriendListBackMessage> GC_GETFRIENDLIST{12052_bus};

struct GetApplyNumBackMessage {
    int num{};
    WIRE_FIELDS(num)
};
inline constexpr Reply<GetApplyNumBackMessage> GC_GETAPPLYNUM{12056_bus};

// Assigning this to a `WireFriend` drops `friType` and `udpateType`, so read both before storing
// the person.
struct UpdateFriendMessage : WireFriend {
    int friType{};
    int udpateType{};
    WIRE_FIELDS(friType, udpateType, roleId, starId, galaxyId, roleName, leagueName, leagueShort, fightPower,
                posZ)
};
inline constexpr Reply<UpdateFriendMessage> GC_UPDATEFRIEND{12059_bus};

struct UpdateFriendOnLineOrOffLineMessage {
    int friendOnLineOrOffLineType{};
    WIRE_FIELDS(friendOnLineOrOffLineType)
};
inline constexpr Reply<UpdateFriendOnLineOrOffLineMessage> GC_UPDATEFRIENDONLINEOROFFLINE{12060_bus};

struct MyFriendOnLineCountMessage {
    int myFriendOnLineCount{};
    WIRE_FIELDS(myFriendOnLineCount)
};
inline constexpr Reply<MyFriendOnLineCountMessage> GC_MYFRIENDONLINECOUNT{12061_bus};

}  // namespace qf
