/*
 * Converts ship designs between their text form and part counts, and does the arithmetic of the
 * design board: load, largest counts, slot state and summed stats. The functions keep no state
 * between calls. Those for load, slots and text treat a part with a count of zero or less as not
 * mounted.
 */
#include "script/quillfen/ship/model/ShipDesign.h"

#include <algorithm>
#include <cmath>

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

DesignEntries readDesignEntries(std::string_view parts) {
    DesignEntries entries;
    for (const auto [partId, count] : readPartsText(parts)) {
        // The hull is known by its type, not by its place in the text; a later hull entry replaces
        // an earlier one.
        if (PartsType{l_cfg2profile->ship_Parts_Ship_Parts.getShipPartsType<int>(partId)} ==
            PartsType::Body) {
            entries.hull = partId;
        } else {
            entries.counts[partId] = floorToInt64(count);
        }
    }
    return entries;
}

void sortForBoard(std::vector<BoardPart>& parts) {
    std::ranges::stable_sort(parts, [](const BoardPart& a, const BoardPart& b) {
        // Higher branches come first, then lower ranks within a branch; parts equal in both keep
        // their order.
        if (a.part.Parts_Branch != b.part.Parts_Branch) return a.part.Parts_Branch > b.part.Parts_Branch;
        return a.part.Parts_Rank < b.part.Parts_Rank;
    });
}

double loadTaken(const std::vector<BoardPart>& parts, std::optional<std::size_t> except) {
    double load = 0;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // An empty except matches no index, so then no mounted part is left out.
        if (index == except || parts[index].selectNum <= 0) continue;
        load += parts[index].part.Load_Use * static_cast<double>(parts[index].selectNum);
    }
    return load;
}

std::int64_t largestCount(double loadLeft, double loadUse) {
    // Guards the division; past it, 100 left at 30 each gives 3.
    if (loadUse <= 0 || loadLeft < loadUse) return 0;
    return floorToInt64(loadLeft / loadUse);
}

SlotOpening openSlot(const std::vector<BoardPart>& parts, std::optional<std::size_t> own, double capacity) {
    if (parts.empty()) return SlotOpening::NoParts;
    // The slot's own part counts against what is left, as the player sees the load bar.
    const double left = capacity - loadTaken(parts);
    // With 20 left, an unmounted part of load 20 opens the picker, while one of 25 only sets
    // tooHeavy. If the other slots hold all the parts, the answer is NoParts.
    bool tooHeavy = false;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index == own) return SlotOpening::Picker;
        if (parts[index].selectNum > 0) continue;
        if (parts[index].part.Load_Use <= left) return SlotOpening::Picker;
        tooHeavy = true;
    }
    return tooHeavy ? SlotOpening::NoLoad : SlotOpening::NoParts;
}

namespace {

double countedFigure(const ShipPart& part) {
    switch (part.Parts_Branch) {
        case PartsAttType::Light:
        case PartsAttType::kinetic:
        case PartsAttType::Missile:
        case PartsAttType::Air: return part.Damage;
        case PartsAttType::Armor: return part.Armor;
        case PartsAttType::Shield: return part.Shield;
        case PartsAttType::AirDefense: return part.Air_Defense;
        case PartsAttType::AntiMissile: return part.Anti_Missile;
        case PartsAttType::CargoBay: return part.Store;
        default: return 0;
    }
}

}  // namespace

std::vector<std::pair<PartsAttType, double>> designStats(const ShipPart& hull,
                                                         const std::vector<const BoardPart*>& parts) {
    // The hull's own store starts the cargo total: 500 with two bays of 100 shows 700.
    std::map<PartsAttType, double> totals{{PartsAttType::CargoBay, hull.Store}};
    for (const BoardPart* each : parts) {
        totals[each->part.Parts_Branch] += countedFigure(each->part) * static_cast<double>(each->selectNum);
    }
    std::vector<std::pair<PartsAttType, double>> shown;
    const auto add = [&](PartsAttType kind, double value) {
        if (value > 0) shown.emplace_back(kind, value);
    };
    add(PartsAttType::Hp, hull.Hp);
    add(PartsAttType::Speed, hull.Speed);
    // Walking the enum from Light to CargoBay fixes the display order; totals[] makes a 0 for a
    // branch without parts, and add drops it.
    for (int kind = toInt(PartsAttType::Light); kind <= toInt(PartsAttType::CargoBay); ++kind) {
        add(PartsAttType{kind}, totals[PartsAttType{kind}]);
    }
    return shown;
}

std::string designPartsText(const std::vector<const BoardPart*>& parts, int hullId) {
    std::vector<std::pair<std::string, std::int64_t>> entries;
    for (const BoardPart* each : parts) {
        if (each->selectNum > 0) entries.emplace_back(std::to_string(each->part.id), each->selectNum);
    }
    // Ids are compared as text, in descending order, so 9 comes before 12 and 12 before 101. With
    // hull 7 the result looks like "9=1|12=3|101=2|7=1".
    std::ranges::sort(entries, std::greater{}, &std::pair<std::string, std::int64_t>::first);
    std::string text;
    for (const auto& [id, count] : entries) {
        text += id + "=" + std::to_string(count) + "|";
    }
    return text + std::to_string(hullId) + "=1";
}

double branchFigure(const ShipPart& part) {
    // Air_Action counts here but not in designStats: damage 40 and action 10 give 50 here and 40
    // there.
    if (part.Parts_Branch == PartsAttType::Air) return part.Damage + part.Air_Action;
    return countedFigure(part);
}

std::optional<std::int64_t> typedCount(std::string_view text) {
    // Blank text is 0 and text that is no number gives nothing, while 3.7 becomes 3 and -2 becomes
    // 0.
    if (text.find_first_not_of(" \t") == std::string_view::npos) return 0;
    const auto number = toNumber(text);
    if (!number) return std::nullopt;
    return std::max<std::int64_t>(floorToInt64(*number), 0);
}

}  // namespace qf
