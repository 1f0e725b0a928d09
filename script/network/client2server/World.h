#pragma once

#include "script/network/MessageType.h"

// The galaxy map, scouting, bookmarks, marches, and exploration and bounty points.
namespace qf {

/// Answered by GC_GETGALAXYSTARS.
struct GetGalaxyStarsMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<GetGalaxyStarsMessage> CG_GETGALAXYSTARS{10901};

/// Answered by GC_MoveStar.
struct MoveStarMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<MoveStarMessage> CG_MoveStar{10903};

/// Answered by GC_MineGalaxyState.
struct MineGalaxyStateMessage {
    int centerPosX{};
    int centerPosY{};
    int raidusX{};
    int raidusY{};
    WIRE_FIELDS(centerPosX, centerPosY, raidusX, raidusY)
};
inline constexpr Request<MineGalaxyStateMessage> CG_MineGalaxyState{10905};

/// Answered by the generic result.
struct DetectStarMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<DetectStarMessage> CG_DETECTSTAR{10907};

inline constexpr Request<> CG_CANCELDETECT{10908};

/// Answered by GC_GETDETECTMSG.
inline constexpr Request<> CG_GETDETECTMSG{10909};

/// Answered by GC_GETFAVOURITEDOCS.
struct GetFavouriteDocsMessage {
    int docType{};
    WIRE_FIELDS(docType)
};
inline constexpr Request<GetFavouriteDocsMessage> CG_GETFAVOURITEDOCS{10912};

/// Answered by the generic result and GC_UPFAVOURITEDOC.
struct AddFavouriteDocMessage {
    Long starId{};
    std::string docName;
    int docType{};
    WIRE_FIELDS(starId, docName, docType)
};
inline constexpr Request<AddFavouriteDocMessage> CG_ADDFAVOURITEDOC{10914};

/// Answered by GC_UPFAVOURITEDOC.
struct DelFavouriteDocMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<DelFavouriteDocMessage> CG_DELFAVOURITEDOC{10915};

/// Answered by the generic result.
struct ValidPosStarMessage {
    int posX{};
    int posY{};
    int posZ{};
    WIRE_FIELDS(posX, posY, posZ)
};
inline constexpr Request<ValidPosStarMessage> CG_VALIDPOSSTAR{10917};

/// Answered by the generic result.
/// `param` is a JSON object such as {"monsterType":2}.
struct GoBattleMessage {
    Long armyId{};
    Long starId{};
    std::string param;
    WIRE_FIELDS(armyId, starId, param)
};
inline constexpr Request<GoBattleMessage> CG_GOBATTLE{10918};

/// Answered by GC_GETSTARINFO.
struct GetStarInfoMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<GetStarInfoMessage> CG_GETSTARINFO{10919};

/// Answered by GC_GETBATTLEINFO.
inline constexpr Request<> CG_GETBATTLEINFO{10921};

/// Answered by GC_GETMONSTERSTARINFO.
struct GetMonsterStarInfoMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<GetMonsterStarInfoMessage> CG_GETMONSTERSTARINFO{10924};

/// Answered by GC_GETGALAXYSTARSSEC.
struct GetGalaxyStarsSecMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<GetGalaxyStarsSecMessage> CG_GETGALAXYSTARSSEC{10926};

/// Answered by GC_GET_STARLIGATURE_LIST.
struct GetStarLigatureListMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<GetStarLigatureListMessage> CG_GET_STARLIGATURE_LIST{10930};

/// Answered by GC_GET_MARKSTAR_LIST.
struct GetMarkStarListMessage {
    int belongGroup{};
    int markType{};
    WIRE_FIELDS(belongGroup, markType)
};
inline constexpr Request<GetMarkStarListMessage> CG_GET_MARKSTAR_LIST{10932};

/// Answered by GC_GET_ONE_MARKSTAR.
struct GetOneMarkStarMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<GetOneMarkStarMessage> CG_GET_ONE_MARKSTAR{10934};

/// Answered by GC_GET_MARKARMYS.
struct GetMarkArmysMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<GetMarkArmysMessage> CG_GET_MARKARMYS{10936};

struct CallBackArmyMessage {
    Long armyId{};
    Long starId{};
    WIRE_FIELDS(armyId, starId)
};
inline constexpr Request<CallBackArmyMessage> CG_CALLBACKARMY{10938};

/// Answered by GC_GETEXPLOREINFO.
struct GetExploreInfoMessage {
    int infoType{};
    WIRE_FIELDS(infoType)
};
inline constexpr Request<GetExploreInfoMessage> CG_GETEXPLOREINFO{12001};

/// Answered by the generic result.
struct GalaxyOvergoMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<GalaxyOvergoMessage> CG_GALAXYOVERGO{12003};

/// Answered by the generic result.
struct MapComposeMessage {
    int mapItemId{};
    WIRE_FIELDS(mapItemId)
};
inline constexpr Request<MapComposeMessage> CG_MAPCOMPOSE{12004};

/// Answered by the generic result.
struct GenPointMessage {
    int mapItemId{};
    WIRE_FIELDS(mapItemId)
};
inline constexpr Request<GenPointMessage> CG_GENPOINT{12005};

/// Answered by the generic result.
struct GiveUpPointMessage {
    Long exploreId{};
    int infoType{};
    WIRE_FIELDS(exploreId, infoType)
};
inline constexpr Request<GiveUpPointMessage> CG_GIVEUPPOINT{12007};

struct GoExploreMessage {
    Long exploreId{};
    int infoType{};
    Long armyId{};
    WIRE_FIELDS(exploreId, infoType, armyId)
};
inline constexpr Request<GoExploreMessage> CG_GOEXPLORE{12008};

}  // namespace qf
