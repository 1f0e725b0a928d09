/*
 * Carries the alliance list, the player's own alliance and standing in it, its members, its
 * applicants and its shop. The same alliance facts appear in two structs: a short `WireLeague` for
 * browsing and a long `GetLeagueInfoBackMessage` for the details. Their fields differ in number
 * and order, so neither can stand in for the other.
 */
#pragma once

#include "script/network/MessageType.h"

// Alliance (league) membership and economy.
namespace qf {

/// How an alliance takes members, its `joinType`: anyone at once, or those whom its leaders accept.
enum class JoinType { Open = 1, ByApproval };

struct WireLeague {
    Long leagueId{};
    std::string leagueName;
    std::string leagueShort;
    std::string leagueImg;
    int leagueLevel{};
    int totalFight{};
    std::string chairManName;
    Long createTime{};
    int isApply{};
    int memberNum{};
    WIRE_FIELDS(leagueId, leagueName, leagueShort, leagueImg, leagueLevel, totalFight, chairManName,
                createTime, isApply, memberNum)
};

// Holds one page of the list. The page number and the total come with it, so a receiver that
// gathers several pages has to combine them itself.
struct GetLeagueListBackMessage {
    int pageNo{};
    int totalPageNo{};
    std::vector<WireLeague> leagueList;
    WIRE_FIELDS(pageNo, totalPageNo, leagueList)
};
inline constexpr Reply<GetLeagueListBackMessage> GC_GETLEAGUELIST{11905_bus};

struct GetLeagueInfoBackMessage {
    // Look at this first. The other fields start as 0 or empty, which is no sign of a real
    // alliance.
    int isHaveLeague{};
    Long leagueId{};
    std::string leagueName;
    std::string leagueShort;
    std::string leagueImg;
    std::string leagueFlag;
    std::string leagueNotice;
    int leagueLevel{};
    // Holds a `JoinType` as a plain number, so comparing it needs a cast. `Open` is 1 and
    // `ByApproval` follows as 2, while the initial 0 matches neither. An enumerator put between
    // the two would shift `ByApproval` and break the match.
    int joinType{};
    int totalFight{};
    std::string chairManName;
    Long createTime{};
    int memberNum{};
    std::string jobName;
    Long resourceA{};
    Long resourceB{};
    Long resourceC{};
    Long resourceD{};
    // A second set of stocks with names close to `resourceA` to `resourceD`. It has three members
    // rather than four, so the two sets cannot be walked in step.
    Long leagueResourceA{};
    Long leagueResourceB{};
    Long leagueResourceC{};
    Long leaguePay{};
    int maxNum{};
    Long roleMedel{};
    Long roleContribution{};
    WIRE_FIELDS(isHaveLeague, leagueId, leagueName, leagueShort, leagueImg, leagueFlag, leagueNotice,
                leagueLevel, joinType, totalFight, chairManName, createTime, memberNum, jobName, resourceA,
                resourceB, resourceC, resourceD, leagueResourceA, leagueResourceB, leagueResourceC, leaguePay,
                maxNum, roleMedel, roleContribution)
};
inline constexpr Reply<GetLeagueInfoBackMessage> GC_GETLEAGUEINFO{11907_bus};

// Describes the player within the alliance, while `GetLeagueInfoBackMessage` mostly describes the
// alliance, so a screen that shows both needs two replies.
struct GetRoleLeagueInfoBackMessage {
    int leagueJob{};
    Long joinTime{};
    int signNum{};
    int isSignAble{};
    int helpNum{};
    int askHelpNum{};
    WIRE_FIELDS(leagueJob, joinTime, signNum, isSignAble, helpNum, askHelpNum)
};
inline constexpr Reply<GetRoleLeagueInfoBackMessage> GC_GETROLELEAGUEINFO{11909_bus};

struct WireLeagueMember {
    Long roleId{};
    int roleLevel{};
    std::string roleName;
    std::string roleImg;
    int totalFight{};
    Long lastTime{};
    int leagueJob{};
    Long starId{};
    Long contribution{};
    WIRE_FIELDS(roleId, roleLevel, roleName, roleImg, totalFight, lastTime, leagueJob, starId, contribution)
};

struct GetLeagueMemberBackMessage {
    std::vector<WireLeagueMember> memberList;
    WIRE_FIELDS(memberList)
};
inline constexpr Reply<GetLeagueMemberBackMessage> GC_GETLEAGUEMEMBER{11911_bus};

// Close to `WireLeagueMember`, but with `applyTime` in place of `lastTime` and without job, star
// or contribution. An applicant who is accepted cannot be turned into a full member entry from
// this alone.
struct WireJoinRole {
    Long roleId{};
    int roleLevel{};
    std::string roleName;
    std::string roleImg;
    int totalFight{};
    Long applyTime{};
    WIRE_FIELDS(roleId, roleLevel, roleName, roleImg, totalFight, applyTime)
};

struct GetJoinRolesBackMessage {
    std::vector<WireJoinRole> joinList;
    WIRE_FIELDS(joinList)
};
inline constexpr Reply<GetJoinRolesBackMessage> GC_GETJOINROLES{11916_bus};

// Gives only a shop entry's number and what remains of it; a price or a name has to come from
// elsewhere.
struct WireShopStock {
    int shopBeanId{};
    int remainNum{};
    WIRE_FIELDS(shopBeanId, remainNum)
};

struct GetLeagueShopBackMessage {
    std::vector<WireShopStock> shopList;
    WIRE_FIELDS(shopList)
};
inline constexpr Reply<GetLeagueShopBackMessage> GC_GET_LEAGUE_SHOP{11941_bus};

struct UpdateLeagueContributeTimesMessage {
    int contributeTimes{};
    WIRE_FIELDS(contributeTimes)
};
inline constexpr Reply<UpdateLeagueContributeTimesMessage> GC_UPDALEAGUECONTRIBUTETIMES{11960_bus};

}  // namespace qf
