#pragma once

#include <string>
#include <vector>

#include "script/component/ResourceCost.h"
#include "script/stores/ShipParts.h"

namespace qf {

struct CombatValue {
    PartsAttType branch{};
    double value = 0;
};

/// One of the fixed designs of defense platform, and how many the player owns.
struct DefenseTemplate {
    /// Whether every part is researched.
    [[nodiscard]] bool unlocked() const;
    /// The path of its hull's picture.
    [[nodiscard]] std::string picture() const;
    /// Those above 0, attack before defense, without what research adds.
    [[nodiscard]] std::vector<CombatValue> combatValues() const;

    // What building `count` of them takes.
    [[nodiscard]] ResourceCost cost(Long count) const;
    [[nodiscard]] double seconds(Long count) const;
    [[nodiscard]] Long goldPrice(Long count) const;

    /// The largest order on offer: the room left, but at least 10, as far as the city can pay.
    [[nodiscard]] Long largestOrder(Long capacity) const;

    int id = 0;
    std::string Template_Name;
    ShipBuild build;
    Long num = 0;       ///< Owned of this template.
    Long totalnum = 0;  ///< Owned of all templates.
};

/// Every template of the sheet, by id.
[[nodiscard]] std::vector<DefenseTemplate> defenseTemplates();

/// How many defenses the player's buildings support.
[[nodiscard]] Long defenseCapacity();

}  // namespace qf
