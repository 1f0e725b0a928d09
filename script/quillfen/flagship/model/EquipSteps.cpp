/*
 * Works out what an equipment step shows: the picture, how far a quick level-up reaches, and the
 * figures before and after. equipGains uses attributeOf to choose a branch's stat and sheet
 * column, and attributeKey for its caption. Nothing is stored; results come from the arguments and
 * the sheets.
 */
#include "script/quillfen/flagship/model/EquipSteps.h"

#include <algorithm>

#include <fmt/format.h>

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

constexpr int kSteeperPerLevel = 10;

/// The attribute of a branch: its key in the stats, and its column in the equipment sheet.
struct Attribute {
    // A pointer to member lets the same attribute be read from the piece, its added parameters and
    // the next step's.
    double EquipStats::*stat;
    std::string_view column;
};

// Branches 1 to 4 share Damage; an unknown branch has no attribute, which leaves combat power as
// the only gain.
std::optional<Attribute> attributeOf(int branch) {
    switch (branch) {
        case 1:
        case 2:
        case 3:
        case 4: return Attribute{&EquipStats::Damage, "Damage"};
        case 5: return Attribute{&EquipStats::Armor, "Armor"};
        case 6: return Attribute{&EquipStats::Shield, "Shield"};
        case 7: return Attribute{&EquipStats::AirDefense, "Air_Defense"};
        case 8: return Attribute{&EquipStats::AntiMissile, "Anti_Missile"};
        case 9: return Attribute{&EquipStats::Store, "Store"};
        default: return std::nullopt;
    }
}

// Branch 4 is named by its target as well: target 2 gives PartsAttTypeName_4_2, while branch 7
// gives PartsAttTypeName_7.
std::string attributeKey(const EquipRecord& piece) {
    constexpr int kAirBranch = 4;
    if (piece.Branch == kAirBranch) return fmt::format("PartsAttTypeName_{}_{}", piece.Branch, piece.Target);
    return fmt::format("PartsAttTypeName_{}", piece.Branch);
}

}  // namespace

// The id decides which sheet must have the row, and the icon is asked for only once that row is
// found.
std::string knownIcon(int itemId) {
    const bool known = Profile_Item::isEquipment(itemId) ? l_cfg2profile->item_Item_Equip.hasRow(itemId)
                                                         : l_cfg2profile->item_Item_Use.hasRow(itemId);
    return known ? Profile_Item::getItemIcon(itemId) : std::string{};
}

bool isFullyUpgraded(const EquipRecord& piece) {
    return piece.equipLevel == kTopEquipLevel && piece.equipClass == 0;
}

int quickLevelTarget(int level, const std::vector<HeldMaterial>& materials) {
    int target = kTopEquipLevel;
    for (const HeldMaterial& material : materials) {
        // A material that costs nothing sets no limit.
        if (material.need <= 0) continue;
        int reach = level;
        long long left = material.held;
        // Each level from here costs ten more than the one before.
        for (int step = level; step < kTopEquipLevel; ++step) {
            // From level 3 with need 20 and 75 held, the steps cost 20, 30 and 40: 55 is left,
            // then 25, then -15, so the reach is 5.
            left -= material.need + static_cast<long long>(kSteeperPerLevel) * (step - level);
            if (left < 0) break;
            reach = step + 1;
        }
        if (material.need > material.held) reach = level;
        // The scarcest material decides.
        target = std::min(target, reach);
    }
    return target;
}

std::vector<EquipGain> equipGains(const EquipRecord& piece) {
    // An unchanged id means that the step stays on the same sheet row, so the later figures come
    // from the record's own next step; otherwise they are read from the next id's row.
    const bool sameClass = piece.next_equipId == piece.equipId;
    const auto& sheet = l_cfg2profile->item_Item_Equip;
    std::vector<EquipGain> gains;
    const NextEquip& next = piece.nextWeapan;
    gains.push_back({.key = "CombatPower",
                     .now = piece.CombatPower + piece.addParams.CombatPower,
                     .after = sameClass ? next.param.CombatPower + next.addParams.CombatPower
                                        : sheet.getCombatPower(piece.next_equipId)});
    if (const auto attribute = attributeOf(piece.Branch)) {
        const auto stat = attribute->stat;
        // Air action is folded into the main attribute: Damage 100, 20 added and AirAction 5 show
        // as 125.
        gains.push_back(
            {.key = attributeKey(piece),
             .now = piece.*stat + piece.addParams.*stat + piece.AirAction + piece.addParams.AirAction,
             .after = sameClass ? next.param.*stat + next.addParams.*stat + next.param.AirAction +
                                      next.addParams.AirAction
                                : sheet.numberAt(piece.next_equipId, attribute->column)});
    }
    return gains;
}

}  // namespace qf
