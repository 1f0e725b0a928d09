/*
 * Sorts and measures stars from their records without changing them. The tests of type, owner and
 * monster groups need the record alone. monsterGroupOf and hitPointPercent also look up sheets
 * through l_cfg2profile, and allegianceOf compares with the player's stores through l_profile, so
 * those globals must be set before these calls.
 */
#include "script/quillfen/world/model/Stars.h"

#include <algorithm>

#include "script/base/util/StringUtil.h"
#include "script/quillfen/world/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

constexpr double kPercent = 100;

std::vector<std::string> monsterGroups(const StarRecord& star) {
    return StringUtil::split(star.param.monsterBeanId.value_or(""), ';');
}

}  // namespace

bool isPlanet(const StarRecord& star) {
    return star.starType == StarType::Earth || star.starType == StarType::Planet;
}

bool isMine(const StarRecord& star) {
    return star.starType == StarType::Mine || star.starType == StarType::FieldTecMine ||
           star.starType == StarType::UnionMine;
}

bool isTerritory(const StarRecord& star) {
    return star.starType == StarType::MainGalaxy || star.starType == StarType::DefenseTower;
}

bool hasOwner(const StarRecord& star) {
    // A missing role id reads as 0, which counts as no owner.
    return star.param.roleId.value_or(0) > 0;
}

bool yieldsResource(const StarRecord& star) {
    return star.resType > StarResType::None;
}

bool isBoss(const StarRecord& star) {
    // A star that names no group counts as a boss too.
    return monsterGroups(star).size() < 2;
}

std::optional<int> monsterGroupOf(const StarRecord& star) {
    const auto groups = monsterGroups(star);
    const auto id = groups.empty() ? std::nullopt : toWholeNumber(groups.front());
    // Only the first group is tried: for "7;9" with no row 7 the result is empty, even if 9 has a
    // row.
    return id && l_cfg2profile->monster_Monster_Group.hasRow(*id) ? id : std::nullopt;
}

double hitPointPercent(const WireBattleMarkStar& mark) {
    const double full = l_cfg2profile->leagueBattle_LeagueBattle.getMarkHp(mark.markTowerId);
    // A full value of 0 gives 0 instead of a division by zero; 300 against a full 200 stops at
    // 100.
    return full > 0 ? std::clamp(mark.lostHp * kPercent / full, 0.0, kPercent) : 0;
}

Allegiance allegianceOf(const StarRecord& star) {
    // Tested before the alliance, so that the player's own stars never come out as Allied.
    if (star.param.roleId == l_profile->role->getRoleId()) return Allegiance::Own;
    const Profile_Union& alliance = *l_profile->union_;
    // Without an alliance of the player's, the league ids are not compared at all.
    const bool allied = alliance.isHaveLeague() && star.param.leagueId == alliance.getUnionInfo().leagueId;
    return allied ? Allegiance::Allied : Allegiance::Foreign;
}

ExpeditionArgs expeditionTo(const StarRecord& star) {
    return {.galaxyId = star.galaxyId,
            .posZ = star.posZ,
            .starId = star.starId,
            .starType = star.starType,
            .roleId = star.param.roleId};
}

}  // namespace qf
