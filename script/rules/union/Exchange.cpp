/*
 * Sums combat power from sheet rows, for flagships and for ship designs, and divides pay by ten
 * times a unit's power to get how many units it covers.
 */
#include "script/rules/union/Exchange.h"

#include <algorithm>
#include <limits>
#include <string>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/rules/ship/PartsText.h"

namespace qf {
std::int64_t flagshipPower(const Cfg2Profile& sheets, int heroId) {
    std::int64_t power = sheets.hero_Hero.getCombatPower<std::int64_t>(heroId);
    for (const std::string& piece : StringUtil::split(sheets.hero_Hero.getHeroEquip(heroId), '|')) {
        const auto id = toWholeNumber(piece);
        if (!id || *id <= 0) continue;
        power += sheets.ship_Parts_Ship_Parts.getCombatPower<std::int64_t>(*id);
        // Equipment with levels adds its first level's row, keyed id * 100 + 1: id 1203 reads row
        // 120301.
        if (sheets.item_Item_Equip.getItemBranch<int>(*id) < kFirstUnstatedBranch)
            power += sheets.weapon_lv_Weapon_Lv_Value.getCombatPower<std::int64_t>(*id * 100 + 1);
    }
    return power;
}

std::int64_t shipPower(const Cfg2Profile& sheets, int templateId) {
    std::int64_t power = 0;
    // The cast drops decimals before multiplying: a count of 2.9 adds the part's power twice.
    for (const auto& [partId, count] : readPartsText(sheets.ship_Parts_Ship_Templet.getParts(templateId)))
        power += sheets.ship_Parts_Ship_Parts.getCombatPower<std::int64_t>(partId) *
                 static_cast<std::int64_t>(count);
    return power;
}

std::int64_t mostExchanged(std::int64_t pay, std::int64_t combatPower) {
    constexpr std::int64_t kMostOnWire = std::numeric_limits<std::int32_t>::max();
    if (combatPower <= 0 || pay <= 0) return 0;
    // Past this bound the price would overflow 64 bits; it would exceed any `pay`, so 0 is the
    // exact answer.
    if (combatPower > std::numeric_limits<std::int64_t>::max() / kPayPerPower) return 0;
    // Whole units only: pay 1000 at power 30 gives 1000 / 300 = 3.
    return std::min(pay / (combatPower * kPayPerPower), kMostOnWire);
}

}  // namespace qf
