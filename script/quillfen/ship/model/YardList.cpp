/*
 * Builds what a shipyard lists for one ship class. Preset rows from the sheet are merged with the
 * player's designs into light entries, and yardDesign expands one entry into a full design when it
 * is asked to. An entry with `own` set is the player's; one without it is a preset named by its
 * row. The counter icons are worked out separately, from the parts of a build.
 */
#include "script/quillfen/ship/model/YardList.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Tech.h"

namespace qf {
namespace {

constexpr int kPresetsAbove = 40'000;
constexpr int kPresetsBelow = 50'000;
constexpr std::size_t kCounterSlots = 3;

}  // namespace

std::vector<int> presetRows(ShipType shipType) {
    std::vector<int> rows;
    const auto& presets = l_cfg2profile->ship_Parts_Ship_Templet;
    for (const int row : presets.sortedIds()) {
        if (row > kPresetsAbove && row < kPresetsBelow && ShipType{presets.getShipType<int>(row)} == shipType)
            rows.push_back(row);
    }
    return rows;
}

// Own designs go in first, and the stable sort keeps their given order where two share a template.
// With own templates 40003 and -1 and presets 40001 and 40003, the result is preset 40001, own
// 40003, then -1, because a negative id turns into a huge unsigned number.
std::vector<YardEntry> yardEntries(ShipType shipType, const Records<TemplateRecord>& own,
                                   const std::vector<int>& presets) {
    std::vector<YardEntry> entries;
    std::set<Long> owned;
    for (const auto& design : own) {
        entries.push_back({.own = design, .templateId = design->templateId, .shipType = shipType});
        owned.insert(design->templateId);
    }
    for (const int row : presets) {
        if (!owned.contains(row))
            entries.push_back({.presetRow = row, .templateId = row, .shipType = shipType});
    }
    std::ranges::stable_sort(
        entries, {}, [](const YardEntry& entry) { return static_cast<std::uint64_t>(entry.templateId); });
    return entries;
}

YardDesign yardDesign(const YardEntry& entry) {
    YardDesign design;
    if (entry.own) {
        // Copies just the TemplateRecord base; whatever YardDesign holds beyond it keeps its
        // default.
        static_cast<TemplateRecord&>(design) = *entry.own;
        return design;
    }
    const auto& presets = l_cfg2profile->ship_Parts_Ship_Templet;
    design.id = entry.presetRow;
    design.templateId = entry.presetRow;
    design.templateName = std::string{presets.getTemplateName(entry.presetRow)};
    design.shipType = toInt(entry.shipType);
    design.parts = std::string{presets.getParts(entry.presetRow)};
    l_profile->tech->askForTechInfo();
    // Replaces the ShipBuild base alone. The lock test below reads `shipparts` from it, so it has
    // to come after; a build without parts counts as unlocked.
    static_cast<ShipBuild&>(design) = l_profile->ship->parts2Ship(design.parts);
    design.islock = std::ranges::any_of(
        design.shipparts, [](const ShipPart& part) { return !l_profile->tech->hasTech(part.Tec_Need); });
    return design;
}

std::vector<CounterIcon> counterIcons(const ShipBuild& ship) {
    std::vector<CounterIcon> icons;
    for (const ShipPart& part : ship.shipparts) {
        // Skipped before the limit is tested, so defence parts use up none of the three places.
        if (part.Ship_Parts_Type != PartsType::Weapon) continue;
        if (icons.size() == kCounterSlots) break;
        const std::string targetIcon = fmt::format("image/panel/kezhi_jianchuan_{}.png", part.Target);
        // A weapon of another branch shows its branch icon. An air weapon with Target 0 shows the
        // air icon on both sides, with the weapon's flagged as mirrored; with another target it
        // shows one fixed picture.
        if (part.Parts_Branch != PartsAttType::Air) {
            icons.push_back({Profile_Ship::getPartsBranchIcon(part.Parts_Branch), false, targetIcon});
        } else if (part.Target == 0) {
            const std::string air = Profile_Ship::getPartsBranchIcon(PartsAttType::Air);
            icons.push_back({air, true, air});
        } else {
            icons.push_back({"image/icon/hongzha.png", false, targetIcon});
        }
    }
    return icons;
}

}  // namespace qf
