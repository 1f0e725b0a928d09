/*
 * Declares what the server sends about login, the player's role and the settings that go with it.
 * RoleInfoSendMessage carries the role as a whole, and the small update messages each replace one
 * value of it, such as `stone`, `exp` or `energy`. Each of those values has the same type in both
 * places, so an update can be stored over the full record without narrowing.
 */
#pragma once

#include "script/network/MessageType.h"

// Login, the role, the server clock, tutorial progress, push switches and VIP.
namespace qf {

struct LoginSendMessage {
    int act{};
    std::string token;
    WIRE_FIELDS(act, token)
};
inline constexpr Reply<LoginSendMessage> GC_LOGIN_MESSAGE{10203_bus};

struct CreateRoleSendMessage {
    int status{};
    WIRE_FIELDS(status)
};
inline constexpr Reply<CreateRoleSendMessage> GC_CREATE_ROLE_SEND{10207_bus};

struct CheckRoleNameSendMessage {
    int nameType{};
    WIRE_FIELDS(nameType)
};
inline constexpr Reply<CheckRoleNameSendMessage> GC_CHECK_ROLE_NAME{10210_bus};

// The base that the single-value updates apply to. It also brings `curTimestamp`, the field that
// ResServerTimeMessage sends alone, so the clock can be set from either message.
struct RoleInfoSendMessage {
    std::string roleName;
    Long userId{};
    Long roleId{};
    int level{};
    Long exp{};
    Long gold{};
    Long stone{};
    std::string img;
    int vipLevel{};
    int freeChatNum{};
    Long curTimestamp{};
    Long fightPower{};
    Long energy{};
    int contributeTimes{};
    Long createTime{};
    WIRE_FIELDS(roleName, userId, roleId, level, exp, gold, stone, img, vipLevel, freeChatNum, curTimestamp,
                fightPower, energy, contributeTimes, createTime)
};
inline constexpr Reply<RoleInfoSendMessage> GC_ROLEINFO_SEND{10212_bus};

// This and the other updates are distinct types even where each wraps a single Long. A handler
// written for the stone update therefore does not compile against the gold or exp one.
struct RoleInfoStoneUpdateMessage {
    Long stone{};
    WIRE_FIELDS(stone)
};
inline constexpr Reply<RoleInfoStoneUpdateMessage> GC_UPDATE_ROLEINFO_STONE{10214_bus};

struct RoleInfoExpUpdateMessage {
    Long exp{};
    WIRE_FIELDS(exp)
};
inline constexpr Reply<RoleInfoExpUpdateMessage> GC_UPDATE_ROLEINFO_EXP{10215_bus};

struct RoleInfoLvUpdateMessage {
    // The same value as `level` in RoleInfoSendMessage under a shorter name, so code that copies
    // by member name has to map it.
    int lv{};
    WIRE_FIELDS(lv)
};
inline constexpr Reply<RoleInfoLvUpdateMessage> GC_UPDATE_ROLEINFO_LV{10216_bus};

struct RoleInfoGoldUpdateMessage {
    Long gold{};
    WIRE_FIELDS(gold)
};
inline constexpr Reply<RoleInfoGoldUpdateMessage> GC_UPDATE_ROLEINFO_GOLD{10217_bus};

struct ResServerTimeMessage {
    Long curTimestamp{};
    WIRE_FIELDS(curTimestamp)
};
inline constexpr Reply<ResServerTimeMessage> GC_RES_SERVER_TIME{10219_bus};

struct UpdateRoleChatCountMessage {
    int freeChatNum{};
    WIRE_FIELDS(freeChatNum)
};
inline constexpr Reply<UpdateRoleChatCountMessage> GC_UPDATE_ROLEI_CHATCOUNT{10220_bus};

struct RoleInfoImgUpdateMessage {
    std::string img;
    WIRE_FIELDS(img)
};
inline constexpr Reply<RoleInfoImgUpdateMessage> GC_UPDATE_ROLEINFO_IMG{10221_bus};

// Describes one role by its id, with its battle record and position. It has no gold, stone, exp or
// energy, so it cannot refresh a RoleInfoSendMessage.
struct GetOneRoleInfoBackMessage {
    Long roleId{};
    std::string img;
    int vipLevel{};
    std::string jobName;
    std::string leagueShort;
    std::string roleName;
    int attackWinCount{};
    int attackFailCount{};
    int defenseWinCount{};
    int defenseFailCount{};
    int deadSoldierCount{};
    int killSoldierCount{};
    int killArmyCount{};
    int killBossCount{};
    int posX{};
    int posY{};
    int posZ{};
    WIRE_FIELDS(roleId, img, vipLevel, jobName, leagueShort, roleName, attackWinCount, attackFailCount,
                defenseWinCount, defenseFailCount, deadSoldierCount, killSoldierCount, killArmyCount,
                killBossCount, posX, posY, posZ)
    [[nodiscard]] auto about() const { return roleId; }
};
inline constexpr Reply<GetOneRoleInfoBackMessage> GC_GET_ONE_ROLEINFO{10223_bus};

struct RoleContinueLoginMessage {
    int continueLoginCount{};
    WIRE_FIELDS(continueLoginCount)
};
inline constexpr Reply<RoleContinueLoginMessage> GC_ROLE_CONTINUELOGIN{10225_bus};

/// The ids of the finished tutorial groups, separated by commas.
struct GetGuidesBackMessage {
    // With groups 3 and 7 finished this is "3,7". Compare whole ids after splitting: a plain text
    // search for 3 would also hit 13.
    std::string guideInfo;
    WIRE_FIELDS(guideInfo)
};
inline constexpr Reply<GetGuidesBackMessage> GC_GET_GUIDES{10228_bus};

struct RoleFightPowerUpdateMessage {
    Long fightPower{};
    WIRE_FIELDS(fightPower)
};
inline constexpr Reply<RoleFightPowerUpdateMessage> GC_UPDATE_ROLEINFO_FIGHTPOWER{10230_bus};

struct RoleInfoEnergyUpdateMessage {
    Long energy{};
    WIRE_FIELDS(energy)
};
inline constexpr Reply<RoleInfoEnergyUpdateMessage> GC_UPDATE_ENERGY{10231_bus};

// One switch as a pair of plain ints. The list message holds one entry for each switch it reports,
// so look an entry up by `messagePushType` and not by its position.
struct WirePushSwitch {
    int messagePushType{};
    int status{};
    WIRE_FIELDS(messagePushType, status)
};

struct GetAllMessagePushSwitchBackMessage {
    std::vector<WirePushSwitch> messagePushSwitchList;
    WIRE_FIELDS(messagePushSwitchList)
};
inline constexpr Reply<GetAllMessagePushSwitchBackMessage> GC_GETALL_MESSAGEPUSHSWITCH{10234_bus};

struct BeatHeartSendMessage {
    int pnum{};
    std::string pstring;
    WIRE_FIELDS(pnum, pstring)
};
inline constexpr Reply<BeatHeartSendMessage> GC_BEATHEART_SEND{10302_bus};

// A level here does not prove that VIP is in force. PacksInv_iosLogic therefore looks at the
// role's VIP level too: with a need of 2, a `vipLv` of 3 and a role level of 0, it shows the text
// for a level that is held but idle.
struct GetVipInfoBackMessage {
    int vipLv{};
    int vipScore{};
    Long vipEndTime{};
    WIRE_FIELDS(vipLv, vipScore, vipEndTime)
};
inline constexpr Reply<GetVipInfoBackMessage> GC_GET_VIP_INFO{12302_bus};

}  // namespace qf
