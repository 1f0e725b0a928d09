/*
 * Covers finding, joining, founding and running an alliance, then its shop and contributions. Some
 * requests name the alliance by leagueId, while others, such as quitting and disbanding, send
 * nothing and so depend on who the sender is. Requests aimed at a member or an applicant carry
 * that player's targetRoleId. Most changes are answered by the generic result, but a few name no
 * reply at all, so check the constant before waiting for one.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"

// Alliance (league) membership and economy.
namespace qf {

struct GetLeagueListMessage {
    int pageNo{};
    WIRE_FIELDS(pageNo)
};
inline constexpr Request<GetLeagueListMessage, GC_GETLEAGUELIST> CG_GETLEAGUELIST{11904_bus};

inline constexpr Request<NoData, GC_GETLEAGUEINFO> CG_GETLEAGUEINFO{11906_bus};

inline constexpr Request<NoData, GC_GETROLELEAGUEINFO> CG_GETROLELEAGUEINFO{11908_bus};

inline constexpr Request<NoData, GC_GETLEAGUEMEMBER> CG_GETLEAGUEMEMBER{11910_bus};

struct GetLeagueByNameMessage {
    std::string name;
    WIRE_FIELDS(name)
};
// Shares its reply type with CG_GETLEAGUELIST, so the same reading code fits both, but a search by
// name has no page number to send.
inline constexpr Request<GetLeagueByNameMessage, GC_GETLEAGUELIST> CG_GETLEAGUEBYNAME{11912_bus};

struct JoinLeagueMessage {
    int joinType{};
    Long leagueId{};
    WIRE_FIELDS(joinType, leagueId)
};
inline constexpr Request<JoinLeagueMessage, GC_COMMON_RESULT_MSG> CG_JOINLEAGUE{11913_bus};

struct CancelJoinLeagueMessage {
    Long leagueId{};
    WIRE_FIELDS(leagueId)
};
inline constexpr Request<CancelJoinLeagueMessage, GC_COMMON_RESULT_MSG> CG_CANCELJOINLEAGUE{11914_bus};

inline constexpr Request<NoData, GC_GETJOINROLES> CG_GETJOINROLES{11915_bus};

struct CreateLeagueMessage {
    std::string leagueName;
    std::string leagueShort;
    std::string leagueImg;
    WIRE_FIELDS(leagueName, leagueShort, leagueImg)
};
inline constexpr Request<CreateLeagueMessage, GC_COMMON_RESULT_MSG> CG_CREATELEAGUE{11917_bus};

// Names the applicant but not the alliance, which the receiver has to work out from the sender.
struct ApproveJoinMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<ApproveJoinMessage, GC_COMMON_RESULT_MSG> CG_APPROVEJOIN{11918_bus};

struct RefuseJoinMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
// Names no reply, whereas CG_APPROVEJOIN expects the generic result, so the two can't share code
// that waits for an answer.
inline constexpr Request<RefuseJoinMessage> CG_REFUSEJOIN{11919_bus};

struct ModifyJoinTypeMessage {
    int joinType{};
    WIRE_FIELDS(joinType)
};
inline constexpr Request<ModifyJoinTypeMessage, GC_COMMON_RESULT_MSG> CG_MODIFYJOINTYPE{11920_bus};

struct ModifyLeagueJobMessage {
    Long targetRoleId{};
    int targetJob{};
    WIRE_FIELDS(targetRoleId, targetJob)
};
inline constexpr Request<ModifyLeagueJobMessage, GC_COMMON_RESULT_MSG> CG_MODIFYLEAGUEJOB{11921_bus};

// Has the same lone field as KickMemberMessage. Only the struct and constant chosen, 11922 here or
// 11923 there, separate handing over the alliance from removing the member.
struct TransferLeagueMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<TransferLeagueMessage, GC_COMMON_RESULT_MSG> CG_TRANSFERLEAGUE{11922_bus};

struct KickMemberMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<KickMemberMessage, GC_COMMON_RESULT_MSG> CG_KICKMEMBER{11923_bus};

inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_QUITLEAGUE{11924_bus};

inline constexpr Request<NoData, GC_GET_LEAGUE_SHOP> CG_GET_LEAGUE_SHOP{11940_bus};

struct BuyLeagueItemMessage {
    int shopItemId{};
    int num{};
    WIRE_FIELDS(shopItemId, num)
};
inline constexpr Request<BuyLeagueItemMessage, GC_COMMON_RESULT_MSG> CG_BUYLEAGUEITEM{11942_bus};

inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_DISBANDLEAGUE{11949_bus};

// Neither name can be marked as unchanged. To alter only leagueShort, fill leagueName with the
// current name as well, or it is left as an empty string.
struct ModifyLeagueNameMessage {
    std::string leagueName;
    std::string leagueShort;
    WIRE_FIELDS(leagueName, leagueShort)
};
inline constexpr Request<ModifyLeagueNameMessage> CG_MODIFYLEAGUENAME{11950_bus};

struct ModifyLeagueNoticeMessage {
    std::string leagueNotice;
    WIRE_FIELDS(leagueNotice)
};
inline constexpr Request<ModifyLeagueNoticeMessage, GC_COMMON_RESULT_MSG> CG_MODIFYLEAGUENOTICE{11951_bus};

struct LeagueLevelUpMessage {
    Long leagueId{};
    WIRE_FIELDS(leagueId)
};
inline constexpr Request<LeagueLevelUpMessage, GC_COMMON_RESULT_MSG> CG_LEAGUELEVELUP{11956_bus};

// Gives four amounts in one message, and those not set stay 0: contributing 500 of resourceB alone
// makes the values 0, 500, 0, 0.
struct LeagueContributeMessage {
    Long resourceA{};
    Long resourceB{};
    Long resourceC{};
    Long resourceD{};
    WIRE_FIELDS(resourceA, resourceB, resourceC, resourceD)
};
inline constexpr Request<LeagueContributeMessage, GC_COMMON_RESULT_MSG> CG_LEAGUECONTRIBUTE{11958_bus};

struct LeagueShipContributeMessage {
    Long templateId{};
    int contributeNum{};
    WIRE_FIELDS(templateId, contributeNum)
};
// Names no reply, unlike CG_LEAGUECONTRIBUTE, which gets the generic result.
inline constexpr Request<LeagueShipContributeMessage> CG_LEAGUESHIPCONTRIBUTE{11961_bus};

inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_LEAGUESIGN{11966_bus};

}  // namespace qf
