#pragma once

#include "script/network/MessageType.h"

// Alliance (league) membership and economy.
namespace qf {

/// Answered by GC_GETLEAGUELIST.
struct GetLeagueListMessage {
    int pageNo{};
    WIRE_FIELDS(pageNo)
};
inline constexpr Request<GetLeagueListMessage> CG_GETLEAGUELIST{11904};

/// Answered by GC_GETLEAGUEINFO.
inline constexpr Request<> CG_GETLEAGUEINFO{11906};

/// Answered by GC_GETROLELEAGUEINFO.
inline constexpr Request<> CG_GETROLELEAGUEINFO{11908};

/// Answered by GC_GETLEAGUEMEMBER.
inline constexpr Request<> CG_GETLEAGUEMEMBER{11910};

/// Answered by GC_GETLEAGUELIST.
struct GetLeagueByNameMessage {
    std::string name;
    WIRE_FIELDS(name)
};
inline constexpr Request<GetLeagueByNameMessage> CG_GETLEAGUEBYNAME{11912};

/// Answered by the generic result.
struct JoinLeagueMessage {
    int joinType{};
    Long leagueId{};
    WIRE_FIELDS(joinType, leagueId)
};
inline constexpr Request<JoinLeagueMessage> CG_JOINLEAGUE{11913};

/// Answered by the generic result.
struct CancelJoinLeagueMessage {
    Long leagueId{};
    WIRE_FIELDS(leagueId)
};
inline constexpr Request<CancelJoinLeagueMessage> CG_CANCELJOINLEAGUE{11914};

/// Answered by GC_GETJOINROLES.
inline constexpr Request<> CG_GETJOINROLES{11915};

/// Answered by the generic result.
struct CreateLeagueMessage {
    std::string leagueName;
    std::string leagueShort;
    std::string leagueImg;
    WIRE_FIELDS(leagueName, leagueShort, leagueImg)
};
inline constexpr Request<CreateLeagueMessage> CG_CREATELEAGUE{11917};

/// Answered by the generic result.
struct ApproveJoinMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<ApproveJoinMessage> CG_APPROVEJOIN{11918};

struct RefuseJoinMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<RefuseJoinMessage> CG_REFUSEJOIN{11919};

/// Answered by the generic result.
struct ModifyJoinTypeMessage {
    int joinType{};
    WIRE_FIELDS(joinType)
};
inline constexpr Request<ModifyJoinTypeMessage> CG_MODIFYJOINTYPE{11920};

/// Answered by the generic result.
struct ModifyLeagueJobMessage {
    Long targetRoleId{};
    int targetJob{};
    WIRE_FIELDS(targetRoleId, targetJob)
};
inline constexpr Request<ModifyLeagueJobMessage> CG_MODIFYLEAGUEJOB{11921};

/// Answered by the generic result.
struct TransferLeagueMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<TransferLeagueMessage> CG_TRANSFERLEAGUE{11922};

/// Answered by the generic result.
struct KickMemberMessage {
    Long targetRoleId{};
    WIRE_FIELDS(targetRoleId)
};
inline constexpr Request<KickMemberMessage> CG_KICKMEMBER{11923};

/// Answered by the generic result.
inline constexpr Request<> CG_QUITLEAGUE{11924};

/// Answered by GC_GET_LEAGUE_SHOP.
inline constexpr Request<> CG_GET_LEAGUE_SHOP{11940};

/// Answered by the generic result.
struct BuyLeagueItemMessage {
    int shopItemId{};
    int num{};
    WIRE_FIELDS(shopItemId, num)
};
inline constexpr Request<BuyLeagueItemMessage> CG_BUYLEAGUEITEM{11942};

/// Answered by the generic result.
inline constexpr Request<> CG_DISBANDLEAGUE{11949};

struct ModifyLeagueNameMessage {
    std::string leagueName;
    std::string leagueShort;
    WIRE_FIELDS(leagueName, leagueShort)
};
inline constexpr Request<ModifyLeagueNameMessage> CG_MODIFYLEAGUENAME{11950};

/// Answered by the generic result.
struct ModifyLeagueNoticeMessage {
    std::string leagueNotice;
    WIRE_FIELDS(leagueNotice)
};
inline constexpr Request<ModifyLeagueNoticeMessage> CG_MODIFYLEAGUENOTICE{11951};

/// Answered by the generic result.
struct LeagueLevelUpMessage {
    Long leagueId{};
    WIRE_FIELDS(leagueId)
};
inline constexpr Request<LeagueLevelUpMessage> CG_LEAGUELEVELUP{11956};

/// Answered by the generic result.
struct LeagueContributeMessage {
    Long resourceA{};
    Long resourceB{};
    Long resourceC{};
    Long resourceD{};
    WIRE_FIELDS(resourceA, resourceB, resourceC, resourceD)
};
inline constexpr Request<LeagueContributeMessage> CG_LEAGUECONTRIBUTE{11958};

struct LeagueShipContributeMessage {
    Long templateId{};
    int contributeNum{};
    WIRE_FIELDS(templateId, contributeNum)
};
inline constexpr Request<LeagueShipContributeMessage> CG_LEAGUESHIPCONTRIBUTE{11961};

/// Answered by the generic result.
inline constexpr Request<> CG_LEAGUESIGN{11966};

}  // namespace qf
