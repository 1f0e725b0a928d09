/*
 * Turns a report's text into the two placed sides that a replay shows. init reads the report,
 * takes the formation for the screen, then lays out each army on its own places in it, looking up
 * the flagship's picture on the way. The accessors hand out what the last init stored, so init
 * comes first.
 */
#include "script/quillfen/battle/model/BattleData.h"

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {
namespace {

std::string pictureOf(std::string_view heroIcon) {
    // The stem ends at the first underscore: "12_3" gives image/battle/ship/12.png, and a name
    // without one gives an empty string.
    const std::size_t stem = heroIcon.find('_');
    if (stem == std::string_view::npos) return {};
    return "image/battle/ship/" + std::string{heroIcon.substr(0, stem)} + ".png";
}

BattleSide placed(const ReportArmy& army, UnitTag mode, const Formation& formation) {
    const bool player = isPlayer(mode);
    BattleSide side{.hero = {.templateId = army.heroId,
                             .hp = army.heroHp,
                             .position = player ? formation.HERO : formation.ENEMY,
                             .mode = mode,
                             .icon = flagshipIcon(army.heroId, mode)}};
    const auto& places = player ? formation.PLAYERS : formation.ENEMIES;
    // Stacks beyond the formation's places are not placed, and so never fire.
    for (std::size_t index = 0; index < army.stacks.size() && index < places.size(); ++index) {
        side.soldiers.push_back({.stack = army.stacks[index], .mode = mode, .position = places[index]});
    }
    return side;
}

}  // namespace

std::string flagshipIcon(UnitNumber number, UnitTag side) {
    if (isPlayer(side)) {
        const auto hero = l_profile->flagShip->getHeroDateWithId(number);
        if (!hero) return {};
        return pictureOf(l_cfg2profile->hero_Hero.getHeroIcon(hero->heroTemplateId));
    }
    if (number == 0) return {};
    return pictureOf(l_cfg2profile->hero_Hero.getHeroIcon(number));
}

bool BattleData::init(std::optional<AttackPointBackMessage> result, std::string_view text, Size screen) {
    report_ = readReport(text);
    formation_ = formationFor(screen);
    screen_ = screen;
    result_ = std::move(result);
    // By now the report, formation, screen and result are replaced, while player_ and enemy_ still
    // hold what an earlier init placed.
    if (!report_.armiesRead()) return false;
    player_ = placed(*report_.attacker, UnitTag::PLAYER, formation_);
    enemy_ = placed(*report_.defender, UnitTag::ENEMY, formation_);
    return true;
}

}  // namespace qf
