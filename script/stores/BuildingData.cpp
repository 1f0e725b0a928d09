/*
 * Joins two sheets into one picture of a building: the kind's own row, found by building id, and
 * its level rows, found by a key of building id and level. readBuildingData takes the present step
 * and the next through readLevel, then lays the kind's columns over the present one.
 * readBuildingEffects goes straight to the effect columns. Both paths end in readEffect.
 */
#include "script/stores/BuildingData.h"

#include <algorithm>

#include <fmt/format.h>

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"

namespace qf {
namespace {

// Columns count from 1 and the number completes three column names, so column 2 reads
// Building_Effect_ID2, Building_Effect_Value2 and Building_Effect_Desc2.
BuildingEffect readEffect(const RowKey& key, int column) {
    const auto& sheet = l_cfg2profile->building_Building_LvUp;
    return {.id = Effect{sheet.numberAt<int>(key, fmt::format("Building_Effect_ID{}", column))},
            .value = sheet.numberAt(key, fmt::format("Building_Effect_Value{}", column)),
            .desc = std::string{sheet.textAt(key, fmt::format("Building_Effect_Desc{}", column))}};
}

std::optional<BuildingLevel> readLevel(int buildingId, int level) {
    const auto& sheet = l_cfg2profile->building_Building_LvUp;
    const RowKey key = LevelKey{buildingId, level}.key();
    // Cells of a missing row read as 0 and "", so without this check a missing level would pass
    // for one that is free and instant.
    if (!sheet.hasRow(key)) return std::nullopt;

    BuildingLevel row{
        .id = sheet.getId<int>(key),
        .Building_ID = sheet.getBuildingID<int>(key),
        .Building_Lv = sheet.getBuildingLv<int>(key),
        .Need_Time = sheet.getNeedTime(key),
        .Need_resource = {sheet.getNeedResourceA(key), sheet.getNeedResourceB(key),
                          sheet.getNeedResourceC(key), sheet.getNeedResourceD(key)},
        .Building_Require = {sheet.getBuildingRequire1<int>(key), sheet.getBuildingRequire2<int>(key),
                             sheet.getBuildingRequire3<int>(key), sheet.getBuildingRequire4<int>(key)},
        .Building_Icon = std::string{sheet.getBuildingIcon(key)},
        .Building_Mod = std::string{sheet.getBuildingMod(key)},
        .Building_special = std::string{sheet.getBuildingSpecial(key)},
        .Building_Special_point = std::string{sheet.getBuildingSpecialPoint(key)},
    };
    // The sheet's column 1 lands at index 0 of the array. Unused columns keep their place here,
    // while readBuildingEffects closes the gaps.
    for (int column = 1; BuildingEffect & effect : row.Building_Effect) {
        effect = readEffect(key, column++);
    }
    return row;
}

}  // namespace

std::optional<BuildingData> readBuildingData(int buildingId, int level) {
    const auto& sheet = l_cfg2profile->building_Building;
    if (!sheet.hasRow(buildingId)) return std::nullopt;

    const int levelLimit = sheet.getLevelLimit<int>(buildingId);
    const int shownLevel = std::max(level, 1);
    const auto row = readLevel(buildingId, shownLevel);
    // With a limit of 10, level 4 looks ahead to 5 and level 10 stays at 10. Level 0 gives 1,
    // since the first build leads to level 1 and not past it.
    const auto next = readLevel(buildingId, level >= 1 && level < levelLimit ? level + 1 : shownLevel);
    if (!row || !next) return std::nullopt;

    BuildingData data{*row};
    data.buildingId = buildingId;
    // Keeps the level as asked: for 0 this stays 0, while Building_Lv comes from the row of level
    // 1.
    data.level = level;
    data.Building_Name = sheet.getBuildingName(buildingId);
    data.Building_Desc = sheet.getBuildingDesc(buildingId);
    data.Building_Type = sheet.getBuildingType<int>(buildingId);
    data.Building_Limit = sheet.getBuildingLimit<int>(buildingId);
    data.Level_limit = levelLimit;
    data.Building_Remove = sheet.getBuildingRemove<int>(buildingId) == 1;
    data.update = *next;
    return data;
}

std::vector<BuildingEffect> readBuildingEffects(int buildingId, int level) {
    std::vector<BuildingEffect> effects;
    for (int column = 1; column <= BuildingEffectCount; ++column) {
        BuildingEffect effect = readEffect(LevelKey{buildingId, level}.key(), column);
        if (toInt(effect.id) > 0) effects.push_back(std::move(effect));
    }
    return effects;
}

}  // namespace qf
