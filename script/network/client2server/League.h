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
inline constexpr Request<GetLeagueListMessage, GC_GETLEAGUELIST> CG_GETLEAGUELIST{11904};

inline constexpr Request<NoData, GC_GETLEAGUEINFO> CG_GETLEAGUEINFO{11906};

inline constexpr Request<NoData, GC_GETROLELEAGUEINFO> CG_GETROLELEAGUEINFO{11908};

inline constexpr Request<NoData, GC_GETLEAGUEMEMBER> CG_GETLEAGUEMEMBER{11910};

struct GetLeagueByNameMessage {
    std::string name;
    WIRE_FIELDS(name)
};
inline constexpr Request<GetLeagueByNameMessage, GC_GETLEAGUELIST> CG_GETLEAGUEBYNAME{11912};

struct JoinLeagueMessage {
    int joinType{};
    Long leagueId{};
    WIRE_FIELDS(joinType, leagueId)
};
inline constexpr Request<JoinLeagueMessage, GC_COMMON_RESULT_MSG> CG_JOINLEAGUE{11913};

struct CancelJoinLeagueMessage {
    Long leagueId{};
    WIRE_FIELDS(leagueId)
};
inline constexpr Request<CancelJoinLeagueMessage, GC_COMMON_RESULT_MSG> CG_CANCELJOINLEAGUE{11914};

inline constexpr Request<NoData, GC_GETJOINROLES> CG_GETJOINROLES{11915};

struct CreateLeagueMessage {
    std::string leagueName;
    std::string leagueShort;
    std::string leagueImg;
    WIRE_FIELDS(leagueName, leagueShort, leagueImg)
};
inline constexpr Request<CreateLeagueMessage, GC_COMMON_RESULT_MSG> CG_CREATELEAGUE{11917};

struct ApproveJoinMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<ApproveJoinMessage, GC_COMMON_RESULT_MSG> CG_APPROVEJOIN{11918};

struct RefuseJoinMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<RefuseJoinMessage> CG_REFUSEJOIN{11919};

struct ModifyJoinTypeMessage {
    int joinType{};
    WIRE_FIELDS(joinType)
};
inline constexpr Request<ModifyJoinTypeMessage, GC_COMMON_RESULT_MSG> CG_MODIFYJOINTYPE{11920};

struct ModifyLeagueJobMessage {
    Long targetRoleId{};
    int targetJob{};
    WIRE_FIELDS(targetRoleId, targetJob)
};
inline constexpr Request<ModifyLeagueJobMessage, GC_COMMON_RESULT_MSG> CG_MODIFYLEAGUEJOB{11921};

struct TransferLeagueMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<TransferLeagueMessage, GC_COMMON_RESULT_MSG> CG_TRANSFERLEAGUE{11922};

struct KickMemberMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<KickMemberMessage, GC_COMMON_RESULT_MSG> CG_KICKMEMBER{11923};

inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_QUITLEAGUE{11924};

inline constexpr Request<NoData, GC_GET_LEAGUE_SHOP> CG_GET_LEAGUE_SHOP{11940};

struct BuyLeagueItemMessage {
    int shopItemId{};
    int num{};
    WIRE_FIELDS(shopItemId, num)
};
inline constexpr Request<BuyLeagueItemMessage, GC_COMMON_RESULT_MSG> CG_BUYLEAGUEITEM{11942};

inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_DISBANDLEAGUE{11949};

struct ModifyLeagueNameMessage {
    std::string leagueName;
    std::string leagueShort;
    WIRE_FIELDS(leagueName, leagueShort)
};
inline constexpr Request<ModifyLeagueNameMessage> CG_MODIFYLEAGUENAME{11950};

struct ModifyLeagueNoticeMessage {
    std::string leagueNotice;
    WIRE_FIELDS(leagueNotice)
};
inline constexpr Request<ModifyLeagueNoticeMessage, GC_COMMON_RESULT_MSG> CG_MODIFYLEAGUENOTICE{11951};

struct LeagueLevelUpMessage {
    Long leagueId{};
    WIRE_FIELDS(leagueId)
};
inline constexpr Request<LeagueLevelUpMessage, GC_COMMON_RESULT_MSG> CG_LEAGUELEVELUP{11956};

struct LeagueContributeMessage {
    Long resourceA{};
    Long resourceB{};
    Long resourceC{};
    Long resourceD{};
    WIRE_FIELDS(resourceA, resourceB, resourceC, resourceD)
};
inline constexpr Request<LeagueContributeMessage, GC_COMMON_RESULT_MSG> CG_LEAGUECONTRIBUTE{11958};

struct LeagueShipContributeMessage {
    Long templateId{};
    int contributeNum{};
    WIRE_FIELDS(templateId, contributeNum)
};
inline constexpr Request<LeagueShipContributeMessage> CG_LEAGUESHIPCONTRIBUTE{11961};

inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_LEAGUESIGN{11966};

}  // namespace qf
