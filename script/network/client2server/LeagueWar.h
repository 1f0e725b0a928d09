#pragma once

#include "script/network/MessageType.h"

// Alliance territory, reinforcement and rallies, and the alliance's own fleets, ships and flagships.
namespace qf {

/// Answered by GC_REINFORCE_LIST.
inline constexpr Request<> CG_REINFORCE_LIST{11926};

/// Answered by the generic result.
struct RequestReinforceMessage {
    std::string helpMessage;
    WIRE_FIELDS(helpMessage)
};
inline constexpr Request<RequestReinforceMessage> CG_REQUEST_REINFORCE{11928};

/// Answered by the generic result.
inline constexpr Request<> CG_CANCEL_REQUEST_REINFORCE{11929};

/// Answered by GC_REQUEST_REINFORCE_LIST.
inline constexpr Request<> CG_REQUEST_REINFORCE_LIST{11930};

/// Answered by the generic result.
struct ReturnReinforceMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<ReturnReinforceMessage> CG_RETURN_REINFORCE{11932};

/// Answered by GC_LEAGUESOLDIER_LIST.
struct GetLeagueSoldierListMessage {
    int tableType{};
    WIRE_FIELDS(tableType)
};
inline constexpr Request<GetLeagueSoldierListMessage> CG_LEAGUESOLDIER_LIST{11933};

/// Answered by the generic result.
struct LeagueFocusReqMessage {
    Long starId{};
    Long armyId{};
    WIRE_FIELDS(starId, armyId)
};
inline constexpr Request<LeagueFocusReqMessage> CG_LEAGUE_FOCUS{11935};

/// Answered by GC_LEAGUESHIPDISCOUNT.
struct LeagueShipDiscountMessage {
    int shipId{};
    int discountNum{};
    WIRE_FIELDS(shipId, discountNum)
};
inline constexpr Request<LeagueShipDiscountMessage> CG_LEAGUESHIPDISCOUNT{11938};

/// Answered by GC_LEAGUEHERODISCOUNT.
inline constexpr Request<> CG_GETLEAGUEHERS{11943};

/// Answered by GC_LEAGUEHERODISCOUNT.
struct LeagueHeroDiscountMessage {
    int heroId{};
    WIRE_FIELDS(heroId)
};
inline constexpr Request<LeagueHeroDiscountMessage> CG_LEAGUEHERODISCOUNT{11945};

/// Answered by GC_GET_LEAGUEARMY_LIST.
inline constexpr Request<> CG_GET_LEAGUEARMY_LIST{11946};

/// Answered by the generic result.
struct CreateLeagueArmyMessage {
    Long heroId{};
    std::string soldiers;
    WIRE_FIELDS(heroId, soldiers)
};
inline constexpr Request<CreateLeagueArmyMessage> CG_CREATE_LEAGUEARMY{11948};

/// Answered by GC_G_LEAGHUE_SOLDIERSES.
struct GLeagueSoldieresMessage {
    int shipType{};
    WIRE_FIELDS(shipType)
};
inline constexpr Request<GLeagueSoldieresMessage> CG_G_LEAGHUE_SOLDIERSES{11952};

/// Answered by GC_GET_LEAGUEBUFF_LIST.
inline constexpr Request<> CG_GET_LEAGUEBUFF_LIST{11954};

/// Answered by GC_ALLY_INFO_FORSTAR.
inline constexpr Request<> CG_GET_ALLY_INFO_FORSTAR{11962};

/// Answered by GC_LEAGUE_BATTLEMARK_STAR_INFO.
struct LeagueMarkInfoMessage {
    int getType{};
    WIRE_FIELDS(getType)
};
inline constexpr Request<LeagueMarkInfoMessage> CG_LEAGUE_MARKINFO{11964};

/// Answered by GC_LEAGUE_BATTLEMARK_STAR_INFO.
struct LeagueBattleMarkStarInfoMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<LeagueBattleMarkStarInfoMessage> CG_LEAGUE_BATTLEMARK_STAR_INFO{11967};

/// Answered by the generic result.
struct AllyOrUnallyForStarMessage {
    Long starId{};
    int allyType{};
    WIRE_FIELDS(starId, allyType)
};
inline constexpr Request<AllyOrUnallyForStarMessage> CG_ALLY_OR_UNALLY_FORSTAR{11968};

/// Answered by GC_LeagueRoleCountInArea.
inline constexpr Request<> CG_LeagueRoleCountInArea{11969};

/// Answered by the generic result.
struct OpenLeagueBuffMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<OpenLeagueBuffMessage> CG_OPEN_LEAGUEBUFF_LIST{11971};

/// Answered by GC_LEAGUE_FOCUS_LIST.
inline constexpr Request<> CG_LEAGUE_FOCUS_LIST{11972};

/// Answered by the generic result.
struct ColseLeagueBuffMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<ColseLeagueBuffMessage> CG_COLSE_LEAGUEBUFF{11974};

/// Answered by the generic result.
struct LeagueJoinFocusReqMessage {
    Long focusId{};
    Long armyId{};
    WIRE_FIELDS(focusId, armyId)
};
inline constexpr Request<LeagueJoinFocusReqMessage> CG_LEAGUE_JOIN_FOCUS{11975};

/// Answered by the generic result.
struct UpdateLeagueArmyMessage {
    Long id{};
    Long heroId{};
    std::string soldiers;
    WIRE_FIELDS(id, heroId, soldiers)
};
inline constexpr Request<UpdateLeagueArmyMessage> CG_UPDATE_LEAGUEARMY{11976};

struct DisbandLeagueArmyMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<DisbandLeagueArmyMessage> CG_DISBAND_LEAGUEARMY{11977};

struct LeagueHeroDeleteMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<LeagueHeroDeleteMessage> CG_LEAGUEHERODELETE{11978};

}  // namespace qf
