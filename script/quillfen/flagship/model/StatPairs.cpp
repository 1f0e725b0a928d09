/*
 * Turns a flagship's figures into display rows, each a translated caption with its colon, the
 * number and, for the paired stats, an icon. A paired figure must be above 0 to give a row, while
 * combat power skips that test and gives one even at 0.
 */
#include "script/quillfen/flagship/model/StatPairs.h"

#include "script/base/language/Lang.h"

namespace qf {
namespace {

std::string captionOf(std::string_view key) {
    return l_lang->getClientText(key) + l_lang->getClientText("PUBLIC_COLON");
}

std::optional<StatRow> rowOf(double value, std::string_view key, StatIcon icon) {
    // The negated test also leaves out NaN, for which value > 0 is false.
    if (!(value > 0)) return std::nullopt;
    return StatRow{.text = captionOf(key), .num = value, .type = icon};
}

}  // namespace

StatRow combatPowerRow(const HeroRecord& hero) {
    return {.text = captionOf("CombatPower"), .num = hero.CombatPower};
}

std::vector<StatPair> statPairs(const HeroRecord& hero) {
    using enum StatIcon;
    const std::vector<StatPair> all{
        {rowOf(hero.Param[1], "PartsAttTypeName_2", Branch2), rowOf(hero.Armor, "PartsAttTypeName_5", Armor)},
        {rowOf(hero.Param[0], "PartsAttTypeName_1", Branch1),
         rowOf(hero.Shield, "PartsAttTypeName_6", Shield)},
        {rowOf(hero.Param[2], "PartsAttTypeName_3", Branch3),
         rowOf(hero.AntiMissile, "PartsAttTypeName_8", AntiMissile)},
        {rowOf(hero.Param[3], "ATTACK_TYPE_4", Bomb),
         rowOf(hero.AirDefense, "PartsAttTypeName_7", AirDefense)},
        {rowOf(hero.AirAction, "ATTACK_TYPE_3", AirAction), std::nullopt},
    };
    std::vector<StatPair> shown;
    for (const StatPair& pair : all) {
        // With Param[1] at 0 and Armor at 50 the pair stays, its left side empty.
        if (pair.first || pair.second) shown.push_back(pair);
    }
    return shown;
}

}  // namespace qf
