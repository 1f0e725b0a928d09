/*
 * Builds the list of defense templates from the sheet and the player's stores, and works out what
 * each is worth and costs. defenseTemplates() fills in the parts, the counts and the shared total;
 * the methods then derive the rest on each call. Locks, affordable orders and capacity are read
 * from the stores at that moment, so they can change between calls.
 */
#include "script/quillfen/defense/model/DefenseTemplate.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/rules/ship/Shipyard.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/ShipClasses.h"

namespace qf {
namespace {

constexpr Long kLeastOffered = 10;

/// The stat that the parts of a branch fight with.
struct CombatStat {
    PartsAttType branch;
    double ShipStats::*stat;
};

// The order here is the order on screen. The three weapon branches share the Damage stat and are
// told apart by their branch alone.
constexpr std::array kCombatStats{
    CombatStat{PartsAttType::Light, &ShipStats::Damage},
    CombatStat{PartsAttType::kinetic, &ShipStats::Damage},
    CombatStat{PartsAttType::Missile, &ShipStats::Damage},
    CombatStat{PartsAttType::Armor, &ShipStats::Armor},
    CombatStat{PartsAttType::Shield, &ShipStats::Shield},
    CombatStat{PartsAttType::AirDefense, &ShipStats::Air_Defense},
    CombatStat{PartsAttType::AntiMissile, &ShipStats::Anti_Missile},
};

Long ownedCount(int templateId) {
    const auto design = l_profile->ship->getTemplateByTemplateId(kDefensePlatform, templateId);
    // A template without a design in the store, or one without a number, counts as none owned.
    return design ? design->ship.FreeNum.value_or(0) : 0;
}

}  // namespace

bool DefenseTemplate::unlocked() const {
    // A template without parts counts as unlocked, since there is nothing left to research.
    return std::ranges::all_of(build.shipparts,
                               [](const ShipPart& part) { return l_profile->tech->hasTech(part.Tec_Need); });
}

std::string DefenseTemplate::picture() const {
    std::string name;
    for (const ShipPart& part : build.shipparts) {
        // The hull is the part of the Hp branch. If there were several, the last would give the
        // picture.
        if (part.Parts_Branch == PartsAttType::Hp) name = part.Parts_Icon;
    }
    return picturePath("image/ship/", name);
}

std::vector<CombatValue> DefenseTemplate::combatValues() const {
    std::vector<CombatValue> values;
    for (const auto [branch, stat] : kCombatStats) {
        double sum = 0;
        for (const ShipPart& part : build.shipparts) {
            // Two Light parts with a Damage of 30 and 20 give one value of 50. Damage on a part of
            // a branch not in the table is not counted.
            if (part.Parts_Branch == branch) sum += part.*stat;
        }
        if (sum > 0) values.push_back({branch, sum});
    }
    return values;
}

ResourceCost DefenseTemplate::cost(Long count) const {
    return multiplied({build.ResourceA_Use, build.ResourceB_Use, build.ResourceC_Use, build.ResourceD_Use},
                      count);
}

double DefenseTemplate::seconds(Long count) const {
    return build.Time_Use * static_cast<double>(count);
}

Long DefenseTemplate::goldPrice(Long count) const {
    // The price follows from the building time alone; the resources saved do not enter into it.
    return goldToSkip(seconds(count));
}

Long DefenseTemplate::largestOrder(Long capacity) const {
    // With a capacity of 100 and 30 owned the limit is 70; with 45 of 50 owned it is 10, not 5.
    // The stock may then lower it further.
    return affordableCount(cost(1), std::max(capacity - totalnum, kLeastOffered));
}

std::vector<DefenseTemplate> defenseTemplates() {
    const auto& sheet = l_cfg2profile->ship_Parts_Ship_Templet;
    std::vector<DefenseTemplate> templates;
    Long total = 0;
    l_profile->tech->askForTechInfo();
    for (const int id : sheet.sortedIds()) {
        // The sheet holds templates of other ship types as well.
        if (ShipType{sheet.getShipType<int>(id)} != kDefensePlatform) continue;
        templates.push_back({.id = id,
                             .Template_Name = std::string{sheet.getTemplateName(id)},
                             .build = l_profile->ship->parts2Ship(sheet.getParts(id)),
                             .num = ownedCount(id)});
        total += templates.back().num;
    }
    // The total is complete only after the last template, so it needs a second pass.
    for (DefenseTemplate& each : templates)
        each.totalnum = total;
    return templates;
}

Long defenseCapacity() {
    // Rounded down, so an effect of 12.7 gives room for 12.
    return floorToInt64(
        l_profile->building->getBuildingEffectValue(toInt(kPlatformsBuilding), kPlatformRoom));
}

}  // namespace qf
