/*
 * Asks for the alliance's shared military state and changes it. Reinforcement goes from a help
 * message, through the lists, to sending a reinforcement back by id. A rally is started on a star
 * with an army and joined later by its focusId. Alliance fleets are created without an id, then
 * updated or disbanded with one. Several messages differ only in their type, so the constant
 * decides what a lone id means.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/LeagueWar.h"

// Alliance territory, reinforcement and rallies, and the alliance's own fleets, ships and flagships.
namespace qf {

inline constexpr Request<NoData, GC_REINFORCE_LIST> CG_REINFORCE_LIST{11926_bus};

struct RequestReinforceMessage {
    std::string helpMessage;
    WIRE_FIELDS(helpMessage)
};
inline constexpr Request<RequestReinforceMessage, GC_COMMON_RESULT_MSG> CG_REQUEST_REINFORCE{11928_bus};

// Sends no id, so the message can't pick one request out of several.
inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_CANCEL_REQUEST_REINFORCE{11929_bus};

inline constexpr Request<NoData, GC_REQUEST_REINFORCE_LIST> CG_REQUEST_REINFORCE_LIST{11930_bus};

struct ReturnReinforceMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<ReturnReinforceMessage, GC_COMMON_RESULT_MSG> CG_RETURN_REINFORCE{11932_bus};

struct GetLeagueSoldierListMessage {
    int tableType{};
    WIRE_FIELDS(tableType)
};
inline constexpr Request<GetLeagueSoldierListMessage, GC_LEAGUESOLDIER_LIST> CG_LEAGUESOLDIER_LIST{11933_bus};

struct LeagueFocusReqMessage {
    Long starId{};
    Long armyId{};
    WIRE_FIELDS(starId, armyId)
};
inline constexpr Request<LeagueFocusReqMessage, GC_COMMON_RESULT_MSG> CG_LEAGUE_FOCUS{11935_bus};

struct LeagueShipDiscountMessage {
    int shipId{};
    int discountNum{};
    WIRE_FIELDS(shipId, discountNum)
};
inline constexpr Request<LeagueShipDiscountMessage, GC_LEAGUESHIPDISCOUNT> CG_LEAGUESHIPDISCOUNT{11938_bus};

// Shares its reply type with CG_LEAGUEHERODISCOUNT but names no flagship, so both answers can be
// read by the same code.
inline constexpr Request<NoData, GC_LEAGUEHERODISCOUNT> CG_GETLEAGUEHERS{11943_bus};

struct LeagueHeroDiscountMessage {
    int heroId{};
    WIRE_FIELDS(heroId)
};
inline constexpr Request<LeagueHeroDiscountMessage, GC_LEAGUEHERODISCOUNT> CG_LEAGUEHERODISCOUNT{11945_bus};

inline constexpr Request<NoData, GC_GET_LEAGUEARMY_LIST> CG_GET_LEAGUEARMY_LIST{11946_bus};

// The ships of the fleet travel as one string that the caller has to build. No fleet id is sent,
// as there is none before the fleet exists.
struct CreateLeagueArmyMessage {
    Long heroId{};
    std::string soldiers;
    WIRE_FIELDS(heroId, soldiers)
};
inline constexpr Request<CreateLeagueArmyMessage, GC_COMMON_RESULT_MSG> CG_CREATE_LEAGUEARMY{11948_bus};

struct GLeagueSoldieresMessage {
    int shipType{};
    WIRE_FIELDS(shipType)
};
inline constexpr Request<GLeagueSoldieresMessage, GC_G_LEAGHUE_SOLDIERSES> CG_G_LEAGHUE_SOLDIERSES{11952_bus};

inline constexpr Request<NoData, GC_GET_LEAGUEBUFF_LIST> CG_GET_LEAGUEBUFF_LIST{11954_bus};

inline constexpr Request<NoData, GC_ALLY_INFO_FORSTAR> CG_GET_ALLY_INFO_FORSTAR{11962_bus};

struct LeagueMarkInfoMessage {
    int getType{};
    WIRE_FIELDS(getType)
};
// Has the same reply type as CG_LEAGUE_BATTLEMARK_STAR_INFO, so the type of an answer doesn't show
// which of the two requests led to it.
inline constexpr Request<LeagueMarkInfoMessage, GC_LEAGUE_BATTLEMARK_STAR_INFO> CG_LEAGUE_MARKINFO{11964_bus};

struct LeagueBattleMarkStarInfoMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<LeagueBattleMarkStarInfoMessage, GC_LEAGUE_BATTLEMARK_STAR_INFO>
    CG_LEAGUE_BATTLEMARK_STAR_INFO{11967_bus};

struct AllyOrUnallyForStarMessage {
    /// The two values of `allyType`.
    static constexpr int kUnite = 0;
    static constexpr int kDissolve = 1;

    Long starId{};
    // Starts at 0, which equals kUnite, so a message where this is left unset asks to unite rather
    // than to do nothing. Set it explicitly, to 1 for dissolving.
    int allyType{};
    WIRE_FIELDS(starId, allyType)
};
inline constexpr Request<AllyOrUnallyForStarMessage, GC_COMMON_RESULT_MSG> CG_ALLY_OR_UNALLY_FORSTAR{
    11968_bus};

inline constexpr Request<NoData, GC_LeagueRoleCountInArea> CG_LeagueRoleCountInArea{11969_bus};

struct OpenLeagueBuffMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<OpenLeagueBuffMessage, GC_COMMON_RESULT_MSG> CG_OPEN_LEAGUEBUFF_LIST{11971_bus};

inline constexpr Request<NoData, GC_LEAGUE_FOCUS_LIST> CG_LEAGUE_FOCUS_LIST{11972_bus};

// Same field as OpenLeagueBuffMessage; the ids 11974 and 11971 tell closing from opening.
struct ColseLeagueBuffMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<ColseLeagueBuffMessage, GC_COMMON_RESULT_MSG> CG_COLSE_LEAGUEBUFF{11974_bus};

// Takes the id of an existing rally, where LeagueFocusReqMessage takes the star to rally on.
struct LeagueJoinFocusReqMessage {
    Long focusId{};
    Long armyId{};
    WIRE_FIELDS(focusId, armyId)
};
inline constexpr Request<LeagueJoinFocusReqMessage, GC_COMMON_RESULT_MSG> CG_LEAGUE_JOIN_FOCUS{11975_bus};

// Carries heroId and soldiers again beside the id. A value left out is sent as 0 or as an empty
// string, with nothing to mark it as unchanged.
struct UpdateLeagueArmyMessage {
    Long id{};
    Long heroId{};
    std::string soldiers;
    WIRE_FIELDS(id, heroId, soldiers)
};
inline constexpr Request<UpdateLeagueArmyMessage, GC_COMMON_RESULT_MSG> CG_UPDATE_LEAGUEARMY{11976_bus};

struct DisbandLeagueArmyMessage {
    Long id{};
    WIRE_FIELDS(id)
};
// Names no reply, unlike creating and updating a fleet.
inline constexpr Request<DisbandLeagueArmyMessage> CG_DISBAND_LEAGUEARMY{11977_bus};

struct LeagueHeroDeleteMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<LeagueHeroDeleteMessage> CG_LEAGUEHERODELETE{11978_bus};

}  // namespace qf
