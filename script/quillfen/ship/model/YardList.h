#pragma once

#include <string>
#include <vector>

#include "script/quillfen/ship/Modules.h"
#include "script/stores/TemplateRecord.h"

// What a shipyard lists for a class: the player's designs, and the presets that the player does not own.
namespace qf {

/// A row of the yard before it is built: an own design, or a preset by its row of Ship_Parts_Ship_Templet.
struct YardEntry {
    Shared<TemplateRecord> own;
    int presetRow = 0;
    Long templateId = 0;
    ShipType shipType{};
};

/// The rows of Ship_Parts_Ship_Templet between 40000 and 50000, both left out, of the class, in order. They
/// depend on the sheet alone, so a yard finds them once.
[[nodiscard]] std::vector<int> presetRows(ShipType shipType);

/// By template, as unsigned numbers: the own designs, and the presets that are not the template of one.
[[nodiscard]] std::vector<YardEntry> yardEntries(ShipType shipType, const Records<TemplateRecord>& own,
                                                 const std::vector<int>& presets);

/// The design of a row: an own design as the store holds it, or a preset expanded from its parts, locked
/// while one of them is not researched.
[[nodiscard]] YardDesign yardDesign(const YardEntry& entry);

/// Which target a weapon of a design is strong against: its icon, whether it faces the other way, and the
/// target's.
struct CounterIcon {
    std::string weapon;
    bool mirrored = false;
    std::string target;
};

/// For the first three weapons.
[[nodiscard]] std::vector<CounterIcon> counterIcons(const ShipBuild& ship);

}  // namespace qf
