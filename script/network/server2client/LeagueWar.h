/*
 * Carries the alliance's shared side of the war: reinforcements and requests for them, shared
 * ships, fleets and flagships, buffs, marked stars and rallies. Fleets, flagships and some ship
 * lists reuse the entry structs of the personal messages, so a change to `WireArmy` or `WireHero`
 * reaches these replies too. Since the types are the same, only the message number tells an
 * alliance fleet from a player's own. The receiver must therefore keep the two apart when it
 * stores them.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/Ship.h"

// Alliance territory, reinforcement and rallies, and the alliance's own fleets, ships and flagships.
namespace qf {

// `id` names the reinforcement, `armyId` the fleet and `roleId` the player. All three are `Long`,
// so the compiler will not notice if they are swapped.
struct WireReinforce {
    Long id{};
    Long roleId{};
    std::string roleName;
    int heroTemplateId{};
    Long armyId{};
    std::string armyName;
    Long soldiersNum{};
    Long power{};
    int flag{};
    Long limitTime{};
    WIRE_FIELDS(id, roleId, roleName, heroTemplateId, armyId, armyName, soldiersNum, power, flag, limitTime)
};

struct GetReinforceListBackMessage {
    std::vector<WireReinforce> reinforceList;
    WIRE_FIELDS(reinforceList)
};
inline constexpr Reply<GetReinforceListBackMessage> GC_REINFORCE_LIST{11927_bus};

// Has no number of its own, so `roleId` is the natural key. `helpCount` and `helpLimit` travel
// together, which lets a reader show the progress without another reply.
struct WireReinforceRequest {
    Long roleId{};
    std::string roleName;
    std::string helpMessage;
    std::string roleImg;
    Long starId{};
    int galaxyId{};
    int posZ{};
    int helpCount{};
    int helpLimit{};
    WIRE_FIELDS(roleId, roleName, helpMessage, roleImg, starId, galaxyId, posZ, helpCount, helpLimit)
};

struct GetRequestReinforceListBackMessage {
    std::vector<WireReinforceRequest> requestList;
    WIRE_FIELDS(requestList)
};
inline constexpr Reply<GetRequestReinforceListBackMessage> GC_REQUEST_REINFORCE_LIST{11931_bus};

struct WireLeagueSoldier {
    Long soldierId{};
    Long soldierNum{};
    int soldierType{};
    WIRE_FIELDS(soldierId, soldierNum, soldierType)
};

struct GetLeagueSoldierListBackMessage {
    std::vector<WireLeagueSoldier> leagueSoldierList;
    WIRE_FIELDS(leagueSoldierList)
};
inline constexpr Reply<GetLeagueSoldierListBackMessage> GC_LEAGUESOLDIER_LIST{11934_bus};

/// The fields of WireLeagueSoldier, but all 32 bits wide.
struct LeagueShipDiscountBackMessage {
    // Copying from a `WireLeagueSoldier` into these fields narrows `soldierId` and `soldierNum`
    // from `Long`, so larger values would not survive.
    int soldierId{};
    int soldierNum{};
    int soldierType{};
    WIRE_FIELDS(soldierId, soldierNum, soldierType)
};
inline constexpr Reply<LeagueShipDiscountBackMessage> GC_LEAGUESHIPDISCOUNT{11939_bus};

// Uses the full `WireHero`, so `heroSource` is carried here, unlike in `HeroUpdateMessage`.
struct LeagueHeroDiscountBackMessage {
    std::vector<WireHero> heroList;
    WIRE_FIELDS(heroList)
};
inline constexpr Reply<LeagueHeroDiscountBackMessage> GC_LEAGUEHERODISCOUNT{11944_bus};

struct LeagueArmyListMessage {
    std::vector<WireArmy> armyList;
    WIRE_FIELDS(armyList)
};
inline constexpr Reply<LeagueArmyListMessage> GC_GET_LEAGUEARMY_LIST{11947_bus};

struct GLeagueSoldieresBackMessage {
    std::vector<WireSoldier> soldierTemplateList;
    WIRE_FIELDS(soldierTemplateList)
};
inline constexpr Reply<GLeagueSoldieresBackMessage> GC_G_LEAGHUE_SOLDIERSES{11953_bus};

// `id` and `buffId` are different numbers, as in `WireBuff`. The entry also has two galaxy fields,
// `belongGalaxy` and `galaxyId`, and two states, `status` and `buffStatus`; take care to read the
// one that is meant.
struct WireLeagueBuff {
    Long id{};
    int belongGalaxy{};
    Long lostTime{};
    int status{};
    Long starId{};
    int posZ{};
    Long leagueId{};
    int buffId{};
    int buffValue{};
    Long buffEndTime{};
    int buffStatus{};
    int galaxyId{};
    Long lastUpdateTime{};
    WIRE_FIELDS(id, belongGalaxy, lostTime, status, starId, posZ, leagueId, buffId, buffValue, buffEndTime,
                buffStatus, galaxyId, lastUpdateTime)
};

struct GetLeagueBuffListBackMessage {
    std::vector<WireLeagueBuff> leagueBuffList;
    WIRE_FIELDS(leagueBuffList)
};
inline constexpr Reply<GetLeagueBuffListBackMessage> GC_GET_LEAGUEBUFF_LIST{11955_bus};

using LeagueArmyMessage = WireArmy;
// The same type as an entry of `LeagueArmyListMessage`, so one routine can apply both the list and
// a single fleet. It is also the type of `ArmyUpdateMessage`, so an overload chosen by type alone
// could not tell the two apart.
inline constexpr Reply<LeagueArmyMessage> GC_GET_LEAGUEARMY{11957_bus};

using UpdateLeagueHeroMessage = WireHero;
// An alias of `WireHero` itself, not of the narrower `HeroUpdateMessage`. `heroSource` therefore
// arrives with this update, and the whole entry can replace the stored one.
inline constexpr Reply<UpdateLeagueHeroMessage> GC_UPDATELEAGUEHERO{11959_bus};

// Gives the place as three coordinates and carries no star id, unlike `WireBattleMarkStar`, so the
// two cannot be joined by `starId`.
struct WireAllyInfo {
    int belongGalaxy{};
    int curPosX{};
    int curPosY{};
    int curPosZ{};
    Long leagueId{};
    WIRE_FIELDS(belongGalaxy, curPosX, curPosY, curPosZ, leagueId)
};

struct AllyInfoForStarMessage {
    std::vector<WireAllyInfo> allyInfoForStarList;
    WIRE_FIELDS(allyInfoForStarList)
};
inline constexpr Reply<AllyInfoForStarMessage> GC_ALLY_INFO_FORSTAR{11963_bus};

// Brings the alliance's name, short name and image along with `leagueId`, so a mark can be drawn
// without looking the alliance up.
struct WireBattleMarkStar {
    int belongGalaxy{};
    Long lostTime{};
    int status{};
    Long starId{};
    int postZ{};
    Long leagueId{};
    std::string leagueName;
    std::string leagueShort;
    std::string img;
    int lostHp{};
    int markTowerId{};
    WIRE_FIELDS(belongGalaxy, lostTime, status, starId, postZ, leagueId, leagueName, leagueShort, img, lostHp,
                markTowerId)
};

struct LeagueBattleMarkStarInfoBackMessage {
    std::vector<WireBattleMarkStar> battleForClientList;
    WIRE_FIELDS(battleForClientList)
};
inline constexpr Reply<LeagueBattleMarkStarInfoBackMessage> GC_LEAGUE_BATTLEMARK_STAR_INFO{11965_bus};

// A count for one `belongGroup`. A group that has no entry in the list has no count here, which is
// not the same as a received 0.
struct WireLeagueRoleCount {
    int belongGroup{};
    int leagueRoleCountInAreaCount{};
    WIRE_FIELDS(belongGroup, leagueRoleCountInAreaCount)
};

struct GetLeagueRoleCountInAreaBackMessage {
    std::vector<WireLeagueRoleCount> leagueRoleCountInAreaList;
    WIRE_FIELDS(leagueRoleCountInAreaList)
};
inline constexpr Reply<GetLeagueRoleCountInAreaBackMessage> GC_LeagueRoleCountInArea{11970_bus};

/// A rally. `focusOverTime` is the time left, not a time on the clock.
struct WireLeagueFocus {
    Long focusId{};
    // Note the moment of arrival and count down from it. If 90 is received and 30 of the same
    // units have passed, 60 remain; comparing 90 with the clock would make the rally look long
    // over.
    Long focusOverTime{};
    std::string senderName;
    std::string targetStarName;
    // From here on the fields are 16 bits wide and hold -32768 to 32767. Arithmetic on them is
    // done in `int`, so storing a result back narrows it again. Keep these types as they are: the
    // other coordinates in this header are `int`, and the widths are not interchangeable.
    std::int16_t targetStarType{};
    std::int16_t targetStarPosX{};
    std::int16_t targetStarPosY{};
    std::int16_t targetStarPosZ{};
    // The sender's position follows the target's and has the same type, so swapping the two groups
    // would compile and yet send the rally's line the wrong way.
    std::int16_t senderStarPosX{};
    std::int16_t senderStarPosY{};
    std::int16_t senderStarPosZ{};
    std::int16_t curArmyNum{};
    std::int16_t joinState{};
    WIRE_FIELDS(focusId, focusOverTime, senderName, targetStarName, targetStarType, targetStarPosX,
                targetStarPosY, targetStarPosZ, senderStarPosX, senderStarPosY, senderStarPosZ, curArmyNum,
                joinState)
};

struct GetLeagueFocusListResMessage {
    std::vector<WireLeagueFocus> leagueFocusBeanList;
    WIRE_FIELDS(leagueFocusBeanList)
};
inline constexpr Reply<GetLeagueFocusListResMessage> GC_LEAGUE_FOCUS_LIST{11973_bus};

}  // namespace qf
