#pragma once

#include <array>
#include <optional>
#include <vector>

#include "script/sheets/Cfg2Profile.h"

// The merges of equipment materials, as the recipe sheet gives them: one unit of the row's item from the
// lower materials of its columns. The server and the screens read them alike.
namespace qf {

struct RecipePart {
    int itemId = 0;
    int num = 0;
};

struct Recipe {
    int made = 0;
    /// In the order of the columns; an entry whose id or count is 0 is left out.
    std::vector<RecipePart> lower;
    /// The first column, which the request names, whichever lower material was chosen.
    int first = 0;
};

[[nodiscard]] inline Recipe readRecipe(const Cfg2Profile_Weapon_lv_item_equip_up& sheet, int made) {
    const std::array ids{sheet.getItemEquiplowId0<int>(made), sheet.getItemEquiplowId1<int>(made),
                         sheet.getItemEquiplowId2<int>(made), sheet.getItemEquiplowId3<int>(made)};
    const std::array nums{sheet.getItemEquiplowNum0<int>(made), sheet.getItemEquiplowNum1<int>(made),
                          sheet.getItemEquiplowNum2<int>(made), sheet.getItemEquiplowNum3<int>(made)};
    Recipe recipe{.made = made, .first = ids[0]};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] > 0 && nums[i] > 0) recipe.lower.push_back({ids[i], nums[i]});
    }
    return recipe;
}

/// The first recipe, in the order of the sheet's keys, that takes `lower`; nothing when none does.
[[nodiscard]] inline std::optional<Recipe> recipeUsing(const Cfg2Profile_Weapon_lv_item_equip_up& sheet,
                                                       int lower) {
    for (const int made : sheet.sortedIds()) {
        Recipe recipe = readRecipe(sheet, made);
        for (const RecipePart& part : recipe.lower) {
            if (part.itemId == lower) return recipe;
        }
    }
    return std::nullopt;
}

/// The recipe whose first column is `first`.
[[nodiscard]] inline std::optional<Recipe> recipeStartingWith(
    const Cfg2Profile_Weapon_lv_item_equip_up& sheet, int first) {
    for (const int made : sheet.sortedIds()) {
        if (sheet.getItemEquiplowId0<int>(made) == first) return readRecipe(sheet, made);
    }
    return std::nullopt;
}

}  // namespace qf
