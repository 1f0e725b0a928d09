/*
 * Serves the player's own profile: its figures, its names and picture, the tutorial progress and
 * the server's time. Fight power is worked out anew from buildings and technologies whenever it is
 * asked for, while the role's state keeps only the value last announced. A tick handler compares
 * the two and tells the client when they differ.
 */
#include "tools/sandbox/handlers/Role.h"

#include <fmt/format.h>

#include "script/network/client2server/Role.h"
#include "script/network/server2client/Role.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Realm.h"
#include "tools/sandbox/core/Rules.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

// The wallet's gold fills both `gold` and `stone`, and the role's id both `userId` and `roleId`.
// Fight power is calculated here and not read from the state, which may lag until the next tick.
RoleInfoSendMessage roleInfo(Player& player) {
    const Identity& who = player.identity;
    const auto& role = player.state<RoleState>();
    const Long gold = player.state<Wallet>().gold;
    return {.roleName = who.roleName,
            .userId = who.roleId,
            .roleId = who.roleId,
            .level = role.level,
            .exp = role.exp,
            .gold = gold,
            .stone = gold,
            .img = who.img,
            .vipLevel = activeVipLevel(player),
            .freeChatNum = role.freeChatNum,
            .curTimestamp = player.now(),
            .fightPower = fightPower(player),
            .energy = role.energy,
            .contributeTimes = role.contributeTimes,
            .createTime = who.createTime};
}

NameResult changeNames(Player& player, const ChangeNamesMessage& request) {
    // The changes go into a copy, so a refused name or a missing item leaves the identity as it
    // was.
    Identity renamed = player.identity;
    renamed.roleName = request.roleName;
    renamed.img = request.img;
    renamed.cityName = request.cityName;
    if (const NameResult result = player.realm.checkNames(renamed); result != NameResult::Ok) return result;
    // Comes after the name check, so that a name which is turned down does not use up the item.
    if (!payItemOf(player, ItemEffect::Rename)) return NameResult::NoRenameItem;

    // Has to precede the pushes, because `roleInfo` reads the identity from the player.
    player.identity = renamed;
    player.push(GC_ROLEINFO_SEND, roleInfo(player));
    player.push(GC_UPDATE_ROLEINFO_IMG, {renamed.img});
    player.push(GC_CHANGECITYNAME, {toInt(NameResult::Ok), renamed.cityName});
    return NameResult::Ok;
}

ResServerTimeMessage serverTime(Player& player) {
    return {player.now()};
}

// The ids of all tutorial groups in the form of `guideInfo`: groups 1, 2 and 3 give "1,2,3".
std::string allGuides(const Player& player) {
    return fmt::to_string(fmt::join(player.sheets.guide_group.sortedIds(), ","));
}

GetGuidesBackMessage guides(Player& player) {
    return {player.state<RoleState>().guideInfo};
}

void saveGuides(Player& player, const SaveGuidesMessage& request) {
    // Replaces the whole text and merges nothing, so the client has to send every finished group
    // each time.
    player.state<RoleState>().guideInfo = request.guideInfo;
}

void announceFightPower(Player& player) {
    const Long power = fightPower(player);
    // Stores the new value and compares the old one in a single step. With 500 stored, a result of
    // 500 sends nothing, while 540 is stored and pushed once. The stored value starts at 0, so a
    // new player hears of any other power at the first tick.
    if (std::exchange(player.state<RoleState>().fightPower, power) != power) {
        player.push(GC_UPDATE_ROLEINFO_FIGHTPOWER, {power});
    }
}

}  // namespace

void RoleState::seedNew(Player& player) {
    energy = player.sheets.player_initial_role.getBeginEnergy<Long>(kInitialRole);
    // Without the skip the text stays empty, which means that no group is finished.
    if (player.realm.skipTutorial) guideInfo = allGuides(player);
}

void RoleState::seedVeteran(Player& player) {
    level = 14;
    // Half of the sheet's experience for level 14; the level must be set first, as it picks the
    // row.
    exp = player.sheets.player_level_role.getExp<Long>(level) / 2;
    guideInfo = allGuides(player);
}

Long fightPower(Player& player) {
    Long power = 0;
    for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
        // Adds only the row of the building's present level, not those of the levels below it.
        // Technologies are counted the same way.
        power += player.sheets.building_Building_LvUp.getCombatPower<Long>(levelKey(building));
    }
    for (const Research& research : player.state<TechState>().researched) {
        power += player.sheets.technology_Tech_Level.getCombatPower<Long>(research.levelKey());
    }
    return power;
}

void addRole(Features& features) {
    features.keep<RoleState>();
    features.on(CG_ROLEINFO_REV, roleInfo);
    features.on(CG_CHANGE_NAMES, changeNames);
    features.on(CG_GET_SERVER_TIME, serverTime);
    features.on(CG_GET_GUIDES, guides);
    features.on(CG_SAVE_GUIDES, saveGuides);
    // The client closes the link by itself.
    features.on(CG_LOGOUT_MESSAGE, [](Player&) {});
    // Saves the handlers that change buildings or research from announcing the power themselves.
    features.onTick(announceFightPower);
}

}  // namespace qf::sandbox
