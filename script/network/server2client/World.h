/*
 * Declares the messages of the galaxy map: stars, scouting reports, bookmarks, battles, fleet
 * routes, marked stars and exploration points. Most list messages wrap a vector of one entry
 * struct, and several single-entry messages reuse that struct by alias or by inheritance. A place
 * is usually given as `galaxyId` and `posZ`, with X and Y added only for routes. A change to an
 * entry struct therefore reaches every message built on it.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Army.h"

// The galaxy map, scouting, bookmarks, marches, and exploration and bounty points.
namespace qf {

/// `param` is empty, or a JSON object with further members of the star.
struct WireStar {
    Long starId{};
    int galaxyId{};
    int state{};
    int posZ{};
    int starType{};
    int resType{};
    std::string starImg;
    std::string param;
    WIRE_FIELDS(starId, galaxyId, state, posZ, starType, resType, starImg, param)
    [[nodiscard]] auto about() const { return starId; }
};

struct GetGalaxyStarsBackMessage {
    std::vector<WireStar> starList;
    WIRE_FIELDS(starList)
};
inline constexpr Reply<GetGalaxyStarsBackMessage> GC_GETGALAXYSTARS{10902_bus};

// Carries no star id, so the answer alone does not tell which move it belongs to.
struct MoveStarBackMessage {
    int result{};
    WIRE_FIELDS(result)
};
inline constexpr Reply<MoveStarBackMessage> GC_MoveStar{10904_bus};

struct WireGalaxyState {
    int galaxyId{};
    int state{};
    WIRE_FIELDS(galaxyId, state)
};

struct MineGalaxyStateBackMessage {
    std::vector<WireGalaxyState> galaxyList;
    WIRE_FIELDS(galaxyList)
};
inline constexpr Reply<MineGalaxyStateBackMessage> GC_MineGalaxyState{10906_bus};

/// `msg` is a text, "|", and 1 when a scouting began or 2 when it ended.
struct WireDetectMsg {
    // For example "Scouts sent|1" marks a beginning and "Scouts sent|2" an end. The mark comes
    // last, so cut at the last bar in case the text has one of its own.
    std::string msg;
    Long msgTime{};
    std::string msgParam;
    WIRE_FIELDS(msg, msgTime, msgParam)
};

struct GetDetectMsgBackMessage {
    std::vector<WireDetectMsg> msgList;
    WIRE_FIELDS(msgList)
};
inline constexpr Reply<GetDetectMsgBackMessage> GC_GETDETECTMSG{10910_bus};

using UpdateDetectMsgBackMessage = WireDetectMsg;
inline constexpr Reply<UpdateDetectMsgBackMessage> GC_UPDATEDETECTMSG{10911_bus};

struct WireFavouriteDoc {
    std::string docName;
    Long starId{};
    int galaxyId{};
    int posZ{};
    std::string starImg;
    int docType{};
    WIRE_FIELDS(docName, starId, galaxyId, posZ, starImg, docType)
};

struct GetFavouriteDocsBackMessage {
    std::vector<WireFavouriteDoc> docsList;
    WIRE_FIELDS(docsList)
};
inline constexpr Reply<GetFavouriteDocsBackMessage> GC_GETFAVOURITEDOCS{10913_bus};

/// What became of a bookmark, an `updateType`.
enum class FavouriteChange { Added = 1, Removed };

// A bookmark together with what happened to it. `updateType` is a plain int holding a
// FavouriteChange: 1 is Added, and Removed follows as 2, so comparing it with the enum needs a
// cast. The inherited members are listed again in WIRE_FIELDS, and a field added to
// WireFavouriteDoc belongs in that list too.
struct UpFavouriteDocMessage : WireFavouriteDoc {
    int updateType{};
    WIRE_FIELDS(updateType, docName, starId, galaxyId, posZ, starImg, docType)
};
inline constexpr Reply<UpFavouriteDocMessage> GC_UPFAVOURITEDOC{10916_bus};

using GetStarInfoBackMessage = WireStar;
// As an alias of WireStar this has about() as well, which gives the star that the answer
// describes.
inline constexpr Reply<GetStarInfoBackMessage> GC_GETSTARINFO{10920_bus};

// The two sides are not described alike: the `ack` side has a role, picture, name and league,
// while the `def` side has only its place.
struct WireBattleInfo {
    Long ackRoleId{};
    std::string ackImg;
    std::string ackName;
    std::string ackLeagueShort;
    int ackGalaxyId{};
    int ackPosZ{};
    int defGalaxyId{};
    int defPosZ{};
    Long queueEndTime{};
    std::string armyName;
    WIRE_FIELDS(ackRoleId, ackImg, ackName, ackLeagueShort, ackGalaxyId, ackPosZ, defGalaxyId, defPosZ,
                queueEndTime, armyName)
};

struct GetBattleInfoBackMessage {
    std::vector<WireBattleInfo> infoList;
    WIRE_FIELDS(infoList)
};
inline constexpr Reply<GetBattleInfoBackMessage> GC_GETBATTLEINFO{10922_bus};

/// `monsterBeanId` is "id;id;id", or one id for a boss. `bossArmy` is "key=count|key=count".
struct GetMonsterStarInfoBackMessage {
    Long starId{};
    // Either "101;102;103" or a single id such as "205". Splitting at the semicolon covers both,
    // as a text without one gives a single piece.
    std::string monsterBeanId;
    int bossLife{};
    // In "7=20|9=5" there are 20 of key 7 and 5 of key 9.
    std::string bossArmy;
    WIRE_FIELDS(starId, monsterBeanId, bossLife, bossArmy)
    [[nodiscard]] auto about() const { return starId; }
};
inline constexpr Reply<GetMonsterStarInfoBackMessage> GC_GETMONSTERSTARINFO{10925_bus};

// Has the same body as GetGalaxyStarsBackMessage but is a type of its own, so each of the two
// numbers can have its own handler.
struct GetGalaxyStarsSecBackMessage {
    std::vector<WireStar> starList;
    WIRE_FIELDS(starList)
};
inline constexpr Reply<GetGalaxyStarsSecBackMessage> GC_GETGALAXYSTARSSEC{10927_bus};

/// The route of another player's fleet.
struct WireStarLigature {
    // Both points of the route share this one galaxy. There is no fleet or role id, so entries can
    // be told apart only by their values.
    int galaxyId{};
    int curPosX{};
    int curPosY{};
    int curPosZ{};
    Long startTime{};
    Long endTime{};
    int status{};
    int posX{};
    int posY{};
    int posZ{};
    Long currLeagueId{};
    Long targetLeagueId{};
    WIRE_FIELDS(galaxyId, curPosX, curPosY, curPosZ, startTime, endTime, status, posX, posY, posZ,
                currLeagueId, targetLeagueId)
};

struct GetStarLigatureListBackMessage {
    std::vector<WireStarLigature> starLigatureList;
    WIRE_FIELDS(starLigatureList)
};
inline constexpr Reply<GetStarLigatureListBackMessage> GC_GET_STARLIGATURE_LIST{10931_bus};

struct WireMarkStar {
    int belongGalaxy{};
    Long lostTime{};
    int status{};
    Long starId{};
    int posZ{};
    std::string leagueName;
    std::string leagueShort;
    std::string img;
    WIRE_FIELDS(belongGalaxy, lostTime, status, starId, posZ, leagueName, leagueShort, img)
};

struct GetMarkStarListBackMessage {
    std::vector<WireMarkStar> markStarList;
    WIRE_FIELDS(markStarList)
};
inline constexpr Reply<GetMarkStarListBackMessage> GC_GET_MARKSTAR_LIST{10933_bus};

// Holds the same data as WireMarkStar, but the position is named `postZ` here and `posZ` there.
// The types are unrelated, so going from one to the other takes a copy field by field.
struct GetOneMarkStarBackMessage {
    int belongGalaxy{};
    Long lostTime{};
    int status{};
    Long starId{};
    int postZ{};
    std::string leagueName;
    std::string leagueShort;
    std::string img;
    WIRE_FIELDS(belongGalaxy, lostTime, status, starId, postZ, leagueName, leagueShort, img)
    [[nodiscard]] auto about() const { return starId; }
};
inline constexpr Reply<GetOneMarkStarBackMessage> GC_GET_ONE_MARKSTAR{10935_bus};

// Adds `source` to the army entry. WIRE_FIELDS spells out the members of WireArmy again, so a new
// field there has to be added to this list to be covered for marked armies.
struct WireMarkArmy : WireArmy {
    int source{};
    WIRE_FIELDS(id, heroId, soldiers, flag, name, createArmyTime, lastUpdateTime, ton, source)
};

struct GetMarkArmysBackMessage {
    std::vector<WireMarkArmy> armyList;
    WIRE_FIELDS(armyList)
};
inline constexpr Reply<GetMarkArmysBackMessage> GC_GET_MARKARMYS{10937_bus};

struct WireExplorePoint {
    Long exploreId{};
    Long starId{};
    int galaxyId{};
    int infoType{};
    int posZ{};
    int exploreBeanId{};
    int monsterId{};
    int resType{};
    int debuffType{};
    int debuffEffect{};
    WIRE_FIELDS(exploreId, starId, galaxyId, infoType, posZ, exploreBeanId, monsterId, resType, debuffType,
                debuffEffect)
};

struct GetExploreInfoBackMessage {
    std::vector<WireExplorePoint> exploreList;
    WIRE_FIELDS(exploreList)
};
inline constexpr Reply<GetExploreInfoBackMessage> GC_GETEXPLOREINFO{12002_bus};

using ExplorePointUpdateMessage = WireExplorePoint;
// Carries the point's state only, without a mark for added or removed such as
// UpFavouriteDocMessage has. `exploreId` is the key for finding the point in a list received
// earlier.
inline constexpr Reply<ExplorePointUpdateMessage> GC_EXPLOREPOINT{12006_bus};

}  // namespace qf
