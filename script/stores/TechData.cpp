/*
 * Joins two sheets into one record: the technology's own row, and the row of the wanted level. The
 * first is always needed, the second only above level 0. A missing row gives no record at all
 * instead of a half-filled one.
 */
#include "script/stores/TechData.h"

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"

namespace qf {
namespace {

// Replaces the general name and effect text with the level's own and fills the fields that were
// still zero. The caller must have checked that the level sheet has the row.
void addLevel(TechData& data, const RowKey& key) {
    const auto& sheet = l_cfg2profile->technology_Tech_Level;
    data.Tec_Name = sheet.getTecName(key);
    data.Tec_Effect_Desc = sheet.getTecEffectDesc(key);
    data.Effect_ID = Effect{sheet.getEffectID<int>(key)};
    data.Effect_Value = sheet.getEffectValue(key);
    data.Table_Type = sheet.getTableType<int>(key);
    data.Need_Time = sheet.getNeedTime(key);
    data.Need_resource = {sheet.getNeedResourceA(key), sheet.getNeedResourceB(key),
                          sheet.getNeedResourceC(key), sheet.getNeedResourceD(key)};
    data.Need_Tech_Resource = {sheet.getNeedTechResourceA(key), sheet.getNeedTechResourceB(key),
                               sheet.getNeedTechResourceC(key)};
    data.Need_League_Tech_Resource = {sheet.getNeedLeagueTechResourceA(key),
                                      sheet.getNeedLeagueTechResourceB(key),
                                      sheet.getNeedLeagueTechResourceC(key)};
    data.Tec_Require = {sheet.getTecRequire1<int>(key), sheet.getTecRequire2<int>(key),
                        sheet.getTecRequire3<int>(key), sheet.getTecRequire4<int>(key)};
}

}  // namespace

std::optional<TechData> readTechData(int techId, int level) {
    const auto& sheet = l_cfg2profile->technology_Tech;
    if (!sheet.hasRow(techId)) return std::nullopt;

    TechData data{.techId = techId,
                  .level = level,
                  .Tec_Name = std::string{sheet.getTecName(techId)},
                  .Tec_Effect_Desc = std::string{sheet.getTecEffectDesc(techId)},
                  .Tec_Icon = std::string{sheet.getTecIcon(techId)},
                  .Tec_Type_Name = std::string{sheet.getTecTypeName(techId)},
                  .Tec_Type = TecType{sheet.getTecType<int>(techId)},
                  .Tec_Little_Type = sheet.getTecLittleType<int>(techId),
                  .Tec_Building = sheet.getTecBuilding<int>(techId),
                  .Level_Limit = sheet.getLevelLimit<int>(techId)};
    // At level 0 or below there is no level row to read, so the general texts stay and costs, time
    // and requirements remain zero.
    if (level <= 0) return data;

    const RowKey key = LevelKey{techId, level}.key();
    // Lets a caller notice the end of the levels. If a technology has rows for levels 1 to 10,
    // level 10 gives a full record and level 11 gives nothing.
    if (!l_cfg2profile->technology_Tech_Level.hasRow(key)) return std::nullopt;
    addLevel(data, key);
    return data;
}

}  // namespace qf
