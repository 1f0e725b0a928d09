/*
 * Builds the full record of an equipment piece from the server's short entry, which gives little
 * more than id and level. The id finds the piece's name, kind and base stats; a key of id and
 * level finds what the level adds and what the next upgrade costs. The cost row also names the key
 * of the following level, and from there the preview of the upgraded piece is read.
 */
#include "script/stores/EquipRecord.h"

#include <fmt/format.h>

#include "script/base/GlobalConfig.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

// The last decimal digit of an equipment id is its class, so id 1203 is of class 3.
constexpr int kClasses = 10;

/// The sheets of equipment and of its levels have the same stat columns.
EquipStats readStats(const auto& sheet, const RowKey& key) {
    return {.Damage = sheet.getDamage(key),
            .Lower = sheet.getLower(key),
            .AirAction = sheet.getAirAction(key),
            .CarrierNum = sheet.getCarrierNum(key),
            .AirDefense = sheet.getAirDefense(key),
            .AntiMissile = sheet.getAntiMissile(key),
            .Armor = sheet.getArmor(key),
            .Shield = sheet.getShield(key),
            .Store = sheet.getStore(key),
            .CombatPower = sheet.getCombatPower(key),
            .EffectID = floorToInt(sheet.getEffectID(key)),
            .EffectValue = sheet.getEffectValue(key)};
}

std::string equipIcon(int equipId) {
    return picturePath(l_equipPath, l_cfg2profile->item_Item_Equip.getItemIcon(equipId));
}

/// A cell reads "item_count"; an unused one is "0".
std::vector<EquipMaterial> readMaterials(const RowKey& levelKey) {
    // Holds only the used cells, so an entry's index need not match its column.
    std::vector<EquipMaterial> materials;
    for (int column = 1; column <= kMaterialColumns; ++column) {
        const auto cell =
            l_cfg2profile->weapon_lv_Weapon_Lv_Cost.textAt(levelKey, fmt::format("Item_ID{}", column));
        const auto pieces = StringUtil::split(cell, '_');
        // An unused "0" splits into one piece and is passed over; "1001_5" gives item 1001, five
        // times. A cell with two pieces is kept even when one is no number, which then counts as
        // 0.
        if (pieces.size() < 2) continue;
        const int itemId = toWholeNumber(pieces[0]).value_or(0);
        materials.push_back(
            {.itemId = itemId,
             .icon = picturePath(l_itemPath, l_cfg2profile->item_Item_Use.getItemIcon(itemId)),
             .num = toCount<int>(pieces[1]).value_or(0)});
    }
    return materials;
}

// Relies on equipLevel being set already, which the server's entry sees to when the record is
// constructed.
void addUpgrade(EquipRecord& equip, const RowKey& levelKey) {
    const auto& costs = l_cfg2profile->weapon_lv_Weapon_Lv_Cost;
    // The following level may belong to another equipment id, so the id is read from that level's
    // own row and not carried over from this piece.
    const RowKey nextLevelKey = costs.getLvupItemID(levelKey);
    equip.needItems = readMaterials(levelKey);
    // Levels 10 and 20 give 1, level 7 gives 0.
    equip.lvupType = floorMod(equip.equipLevel, kLevelsPerClass) == 0 ? 1 : 0;
    equip.next_equipId = costs.getWeaponID<int>(nextLevelKey);
    equip.nextWeapan = {.nextIcon = equipIcon(equip.next_equipId),
                        .param = readStats(l_cfg2profile->item_Item_Equip, equip.next_equipId),
                        .addParams = readStats(l_cfg2profile->weapon_lv_Weapon_Lv_Value, nextLevelKey)};
}

}  // namespace

EquipRecord EquipRecord::read(const WireHeroEquip& entry, std::optional<int> position) {
    const auto& sheet = l_cfg2profile->item_Item_Equip;
    const int id = entry.equipId;
    // The level is padded to two digits: id 1203 at level 5 gives "120305". Without the padding
    // the key would match no row for levels below 10.
    const std::string levelKey = fmt::format("{}{:02}", id, entry.equipLevel);

    // Fills the two base classes, the server's fields and the base stats; the record's own fields
    // start at their defaults and are set below.
    EquipRecord equip{entry, readStats(sheet, id)};
    equip.position = position;
    equip.equipClass = floorMod(id, kClasses);
    equip.equipName = sheet.getItemName(id);
    equip.equipDesc = sheet.getItemDesc(id);
    equip.icon = equipIcon(id);
    equip.equipType = sheet.getItemType<int>(id);
    equip.Branch = sheet.getItemBranch<int>(id);
    equip.Quality = sheet.getItemQuality<int>(id);
    equip.Target = sheet.getTarget<int>(id);
    equip.addParams = readStats(l_cfg2profile->weapon_lv_Weapon_Lv_Value, levelKey);
    addUpgrade(equip, levelKey);
    return equip;
}

}  // namespace qf
