/*
 * Reads the map at several levels, from a whole galaxy down to one star, and sends armies over it.
 * Stars are addressed by a Long starId and galaxies by an int galaxyId. Marches name an army and a
 * star, and exploration names a point by exploreId together with infoType. Several requests have
 * identical fields but different reply types, so the constant must match the answer wanted.
 * Recalling an army and going to explore name no reply.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/World.h"

// The galaxy map, scouting, bookmarks, marches, and exploration and bounty points.
namespace qf {

struct GetGalaxyStarsMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<GetGalaxyStarsMessage, GC_GETGALAXYSTARS> CG_GETGALAXYSTARS{10901_bus};

struct MoveStarMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
// The only request here that states its success code: the move has worked when the result is 1.
inline constexpr Request<MoveStarMessage, GC_MoveStar, Succeeds{1}> CG_MoveStar{10903_bus};

struct MineGalaxyStateMessage {
    int centerPosX{};
    int centerPosY{};
    // Separate from raidusY, so the extent can differ between the two axes.
    int raidusX{};
    int raidusY{};
    WIRE_FIELDS(centerPosX, centerPosY, raidusX, raidusY)
};
inline constexpr Request<MineGalaxyStateMessage, GC_MineGalaxyState> CG_MineGalaxyState{10905_bus};

struct DetectStarMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<DetectStarMessage, GC_COMMON_RESULT_MSG> CG_DETECTSTAR{10907_bus};

// Sends no star, although CG_DETECTSTAR does, so the message can't pick one scouting run out of
// several.
inline constexpr Request<> CG_CANCELDETECT{10908_bus};

inline constexpr Request<NoData, GC_GETDETECTMSG> CG_GETDETECTMSG{10909_bus};

struct GetFavouriteDocsMessage {
    int docType{};
    WIRE_FIELDS(docType)
};
inline constexpr Request<GetFavouriteDocsMessage, GC_GETFAVOURITEDOCS> CG_GETFAVOURITEDOCS{10912_bus};

/// Answered by the generic result and GC_UPFAVOURITEDOC.
struct AddFavouriteDocMessage {
    Long starId{};
    std::string docName;
    int docType{};
    WIRE_FIELDS(starId, docName, docType)
};
inline constexpr Request<AddFavouriteDocMessage, GC_COMMON_RESULT_MSG> CG_ADDFAVOURITEDOC{10914_bus};

// Needs the star alone, without the docType given when adding. The declared reply is
// GC_UPFAVOURITEDOC and not the generic result, so success is read differently from adding.
struct DelFavouriteDocMessage {
    Long starId{};
    WIRE_FIELDS(starId)
};
inline constexpr Request<DelFavouriteDocMessage, GC_UPFAVOURITEDOC> CG_DELFAVOURITEDOC{10915_bus};

struct ValidPosStarMessage {
    int posX{};
    int posY{};
    int posZ{};
    WIRE_FIELDS(posX, posY, posZ)
};
inline constexpr Request<ValidPosStarMessage, GC_COMMON_RESULT_MSG> CG_VALIDPOSSTAR{10917_bus};

/// `param` is a JSON object such as {"monsterType":2}.
struct GoBattleMessage {
    Long armyId{};
    Long starId{};
    // The JSON is carried as text, so the caller builds it. Left unset, it is an empty string and
    // not an empty object.
    std::string param;
    WIRE_FIELDS(armyId, starId, param)
};
inline constexpr Request<GoBattleMessage, GC_COMMON_RESULT_MSG> CG_GOBATTLE{10918_bus};

struct GetStarInfoMessage {
    Long starId{};
    WIRE_FIELDS(starId)
    [[nodiscard]] auto about() const { return starId; }
};
inline constexpr Request<GetStarInfoMessage, GC_GETSTARINFO> CG_GETSTARINFO{10919_bus};

inline constexpr Request<NoData, GC_GETBATTLEINFO> CG_GETBATTLEINFO{10921_bus};

// Same field and about() as GetStarInfoMessage, but another reply type. Since about() gives the
// same value for the same star in both, it can't tell the two requests apart by itself.
struct GetMonsterStarInfoMessage {
    Long starId{};
    WIRE_FIELDS(starId)
    [[nodiscard]] auto about() const { return starId; }
};
inline constexpr Request<GetMonsterStarInfoMessage, GC_GETMONSTERSTARINFO> CG_GETMONSTERSTARINFO{10924_bus};

// Takes the same galaxyId as GetGalaxyStarsMessage; the difference lies in the reply type and the
// id, 10926 against 10901.
struct GetGalaxyStarsSecMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<GetGalaxyStarsSecMessage, GC_GETGALAXYSTARSSEC> CG_GETGALAXYSTARSSEC{10926_bus};

struct GetStarLigatureListMessage {
    int galaxyId{};
    WIRE_FIELDS(galaxyId)
};
inline constexpr Request<GetStarLigatureListMessage, GC_GET_STARLIGATURE_LIST> CG_GET_STARLIGATURE_LIST{
    10930_bus};

struct GetMarkStarListMessage {
    int belongGroup{};
    int markType{};
    WIRE_FIELDS(belongGroup, markType)
};
inline constexpr Request<GetMarkStarListMessage, GC_GET_MARKSTAR_LIST> CG_GET_MARKSTAR_LIST{10932_bus};

struct GetOneMarkStarMessage {
    // Also returned by about(), so lookups of different marked stars differ there.
    Long starId{};
    WIRE_FIELDS(starId)
    [[nodiscard]] auto about() const { return starId; }
};
inline constexpr Request<GetOneMarkStarMessage, GC_GET_ONE_MARKSTAR> CG_GET_ONE_MARKSTAR{10934_bus};

struct GetMarkArmysMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<GetMarkArmysMessage, GC_GET_MARKARMYS> CG_GET_MARKARMYS{10936_bus};

struct CallBackArmyMessage {
    Long armyId{};
    Long starId{};
    WIRE_FIELDS(armyId, starId)
};
// Names no reply, whereas CG_GOBATTLE, which takes the same army and star, gets the generic
// result.
inline constexpr Request<CallBackArmyMessage> CG_CALLBACKARMY{10938_bus};

struct GetExploreInfoMessage {
    int infoType{};
    WIRE_FIELDS(infoType)
};
inline constexpr Request<GetExploreInfoMessage, GC_GETEXPLOREINFO> CG_GETEXPLOREINFO{12001_bus};

// Identified by a queueId, so a caller that holds only an armyId has to find the job first.
struct GalaxyOvergoMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<GalaxyOvergoMessage, GC_COMMON_RESULT_MSG> CG_GALAXYOVERGO{12003_bus};

struct MapComposeMessage {
    int mapItemId{};
    WIRE_FIELDS(mapItemId)
};
inline constexpr Request<MapComposeMessage, GC_COMMON_RESULT_MSG> CG_MAPCOMPOSE{12004_bus};

// Same field as MapComposeMessage; the ids 12005 and 12004 decide what is done with the map item.
struct GenPointMessage {
    int mapItemId{};
    WIRE_FIELDS(mapItemId)
};
inline constexpr Request<GenPointMessage, GC_COMMON_RESULT_MSG> CG_GENPOINT{12005_bus};

// Sends infoType beside the id, as GoExploreMessage does, so keep both values when storing a
// point.
struct GiveUpPointMessage {
    Long exploreId{};
    int infoType{};
    WIRE_FIELDS(exploreId, infoType)
};
inline constexpr Request<GiveUpPointMessage, GC_COMMON_RESULT_MSG> CG_GIVEUPPOINT{12007_bus};

// Adds the army to the pair used for giving up a point. An armyId left unset is 0, so choose the
// army before sending.
struct GoExploreMessage {
    Long exploreId{};
    int infoType{};
    Long armyId{};
    WIRE_FIELDS(exploreId, infoType, armyId)
};
inline constexpr Request<GoExploreMessage> CG_GOEXPLORE{12008_bus};

}  // namespace qf
