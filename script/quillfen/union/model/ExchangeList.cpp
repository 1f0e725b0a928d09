/*
 * Builds the exchange's lists and figures from the sheets and the alliance's stores. exchangeUnits
 * picks the sheet by category and joins its rows with what is held, while flagshipWorth and
 * shipWorth sum one unit's equipment or parts through addToBranch. shownStats then picks the sums
 * worth a box, and statLabelKey and statIcon give each its text and picture. The functions keep no
 * state of their own, but the lists and worths read the global sheets and profile, which must
 * exist before a call.
 */
#include "script/quillfen/union/model/ExchangeList.h"

#include <algorithm>
#include <limits>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/ShipParts.h"

namespace qf {
namespace {

constexpr int kAllianceFlagship = 4;

std::vector<ExchangeUnit> flagshipUnits() {
    const auto& heroes = l_cfg2profile->hero_Hero;
    std::vector<ExchangeUnit> units;
    for (const int id : heroes.sortedIds()) {
        if (heroes.getHeroType<int>(id) != kAllianceFlagship) continue;
        // A flagship is counted, with no stock entry to look for, so the count alone decides the
        // lock: 0 held leaves it listed but locked.
        const int held = l_profile->unionShip->getHeroCountByTempletID(id);
        units.push_back({.id = id, .isHero = true, .num = held, .Unlock = held > 0});
    }
    return units;
}

// A design is listed when its type equals the category's own number, so the values of
// UnionShipType must agree with the numbering in the sheet.
std::vector<ExchangeUnit> shipUnits(UnionShipType category) {
    const auto& designs = l_cfg2profile->ship_Parts_Ship_Templet;
    std::vector<ExchangeUnit> units;
    for (const int id : designs.sortedIds()) {
        if (designs.getShipType<int>(id) != toInt(category)) continue;
        // The reference is good only until the next emplace_back, which may move the units, so the
        // unit must be finished within this turn of the loop.
        ExchangeUnit& unit = units.emplace_back(ExchangeUnit{.id = id});
        if (const auto stock = l_profile->unionShip->getLeagueSoldierByTypeID(category, id)) {
            // A negative stock counts as 0 and still unlocks the design, since the lock depends on
            // the entry being there and not on its number.
            unit.num = std::max<Long>(stock->soldierNum, 0);
            unit.Unlock = true;
        }
    }
    return units;
}

/// What a flagship's equipment or a ship's part adds to the stat of its branch.
void addToBranch(UnitWorth& worth, int branch, std::int64_t damage, std::int64_t armor, std::int64_t shield,
                 std::int64_t airDefense, std::int64_t antiMissile) {
    const auto at = [&worth](ExchangeStat stat) -> std::int64_t& { return worth.at(stat); };
    // One figure counts, the one that fits the branch: a piece of the Armor branch with damage 30
    // and armor 50 adds 50 to Armor and nothing else. A branch outside these cases adds nothing.
    switch (PartsAttType{branch}) {
        case PartsAttType::Light: at(ExchangeStat::Light) += damage; break;
        case PartsAttType::kinetic: at(ExchangeStat::kinetic) += damage; break;
        case PartsAttType::Missile: at(ExchangeStat::Missile) += damage; break;
        case PartsAttType::Air: at(ExchangeStat::Air) += damage; break;
        case PartsAttType::Armor: at(ExchangeStat::Armor) += armor; break;
        case PartsAttType::Shield: at(ExchangeStat::Shield) += shield; break;
        case PartsAttType::AirDefense: at(ExchangeStat::AirDefense) += airDefense; break;
        case PartsAttType::AntiMissile: at(ExchangeStat::AntiMissile) += antiMissile; break;
        default: break;
    }
}

}  // namespace

std::vector<ExchangeUnit> exchangeUnits(UnionShipType category) {
    // The sheets' keys are read in ascending order already.
    return category == UnionShipType::UnionHero ? flagshipUnits() : shipUnits(category);
}

std::string categoryArt(UnionShipType category) {
    switch (category) {
        case UnionShipType::UnionHero: return "qijian";
        case UnionShipType::UnionType6: return "tujijian";
        case UnionShipType::UnionType7: return "huweijian";
        case UnionShipType::UnionType8: return "zhanjian";
        case UnionShipType::UnionType9: return "mujian";
    }
    // Reached only by a value that is none of the enumerators, as a cast number can be; the
    // flagship's picture stands in for it.
    return "qijian";
}

std::string categoryTitle(UnionShipType category) {
    if (category == UnionShipType::UnionHero) return "Ship_Union_Hero_Name";
    // The key ends in the enumerator's number, so renumbering UnionShipType would change which
    // text is found.
    return "Ship_Branch_Name_" + std::to_string(toInt(category));
}

UnitWorth flagshipWorth(int heroId) {
    const auto& heroes = l_cfg2profile->hero_Hero;
    const auto& equipment = l_cfg2profile->item_Item_Equip;
    const auto& levels = l_cfg2profile->weapon_lv_Weapon_Lv_Value;
    UnitWorth worth{.combatPower = flagshipPower(*l_cfg2profile, heroId),
                    .icon = std::string{heroes.getHeroIcon(heroId)}};
    // The sheet keeps the equipment as one text of ids parted by '|', such as "305|412". A piece
    // that can't be read as a whole number is passed over, and the others still count.
    for (const std::string& piece : StringUtil::split(heroes.getHeroEquip(heroId), '|')) {
        const auto id = toWholeNumber(piece);
        if (!id) continue;
        const int branch = equipment.getItemBranch<int>(*id);
        // Drops the whole piece, so the Air_Action that is added below without regard to the
        // branch is left out as well.
        if (branch >= kFirstUnstatedBranch) continue;
        // The equipment's first level.
        const int level = *id * 100 + 1;
        // Adds the equipment's own figure to that of its level row: equipment 305 reads row 305 of
        // one sheet and row 30501 of the other. `read` is a generic function so that one getter
        // call serves both sheets.
        const auto sum = [&](auto read) { return read(equipment, *id) + read(levels, level); };
        addToBranch(worth, branch,
                    sum([](const auto& s, auto k) { return s.template getDamage<std::int64_t>(k); }),
                    sum([](const auto& s, auto k) { return s.template getArmor<std::int64_t>(k); }),
                    sum([](const auto& s, auto k) { return s.template getShield<std::int64_t>(k); }),
                    sum([](const auto& s, auto k) { return s.template getAirDefense<std::int64_t>(k); }),
                    sum([](const auto& s, auto k) { return s.template getAntiMissile<std::int64_t>(k); }));
        // Added for every piece that gets this far, whatever its branch, so one piece can raise
        // two stats.
        worth.at(ExchangeStat::Air_Action) +=
            sum([](const auto& s, auto k) { return s.template getAirAction<std::int64_t>(k); });
    }
    return worth;
}

UnitWorth shipWorth(int templateId) {
    const auto& parts = l_cfg2profile->ship_Parts_Ship_Parts;
    UnitWorth worth{.combatPower = shipPower(*l_cfg2profile, templateId), .icon = shipIcon(templateId)};
    for (const auto& [partId, count] :
         readPartsText(l_cfg2profile->ship_Parts_Ship_Templet.getParts(templateId))) {
        // Widened first, so that the products are worked out in 64 bits: a part with damage 40
        // that is fitted 3 times adds 120.
        const auto n = static_cast<std::int64_t>(count);
        const auto times = [n](std::int64_t value) { return value * n; };
        const int branch = parts.getPartsBranch<int>(partId);
        // An air wing's part gives no stat of a ship, only its power.
        if (PartsAttType{branch} != PartsAttType::Air)
            addToBranch(worth, branch, times(parts.getDamage<std::int64_t>(partId)),
                        times(parts.getArmor<std::int64_t>(partId)),
                        times(parts.getShield<std::int64_t>(partId)),
                        times(parts.getAirDefense<std::int64_t>(partId)),
                        times(parts.getAntiMissile<std::int64_t>(partId)));
    }
    // Air and Air_Action are still 0 here, so shownStats passes over both for a ship.
    return worth;
}

std::string shipIcon(int templateId) {
    const auto parts = readPartsText(l_cfg2profile->ship_Parts_Ship_Templet.getParts(templateId));
    // front() of an empty list is undefined, so a design without parts returns early with an empty
    // name.
    if (parts.empty()) return {};
    return std::string{l_cfg2profile->ship_Parts_Ship_Parts.getPartsIcon(parts.front().partId)};
}

std::vector<ExchangeStat> shownStats(const UnitWorth& worth, std::size_t room) {
    std::vector<ExchangeStat> shown;
    // The cast from k holds only while the enumerators run from 0 without gaps and kExchangeStats
    // matches their number. With Light 5, Armor 8, Shield 2, the rest 0 and room for 2, the result
    // is Light and Armor.
    for (std::size_t k = 0; k < kExchangeStats && shown.size() < room; ++k) {
        if (worth.stats[k] > 0) shown.push_back(static_cast<ExchangeStat>(k));
    }
    return shown;
}

std::string statLabelKey(ExchangeStat stat) {
    // The numbers in the keys don't follow the enumerators, and Air and Air_Action take theirs
    // from another family of keys, so a key can't be worked out from the stat's value.
    switch (stat) {
        case ExchangeStat::Air: return "ATTACK_TYPE_4";
        case ExchangeStat::Air_Action: return "ATTACK_TYPE_3";
        case ExchangeStat::Light: return "PartsAttTypeName_1";
        case ExchangeStat::kinetic: return "PartsAttTypeName_2";
        case ExchangeStat::Missile: return "PartsAttTypeName_3";
        case ExchangeStat::Armor: return "PartsAttTypeName_5";
        case ExchangeStat::Shield: return "PartsAttTypeName_6";
        case ExchangeStat::AirDefense: return "PartsAttTypeName_7";
        case ExchangeStat::AntiMissile: return "PartsAttTypeName_8";
    }
    return {};
}

std::string statIcon(ExchangeStat stat) {
    switch (stat) {
        case ExchangeStat::Light: return "image/icon/guangneng.png";
        case ExchangeStat::kinetic: return "image/icon/dongneng.png";
        case ExchangeStat::Armor: return "image/icon/zhuangjiafangyu.png";
        case ExchangeStat::Shield: return "image/icon/hudunfangyu.png";
        case ExchangeStat::AirDefense: return "image/icon/fangkong.png";
        case ExchangeStat::AntiMissile: return "image/icon/fandao.png";
        // The missile, the air wing and its action share one picture.
        default: return "image/icon/daodanyulei.png";
    }
}

}  // namespace qf
