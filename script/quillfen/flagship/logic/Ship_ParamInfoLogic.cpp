/*
 * Fills a flagship's basics from its record, with the innate skill looked up in the sheets through
 * the template; a null record leaves the panel as it was.
 */
#include "script/quillfen/flagship/logic/Ship_ParamInfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

void Ship_ParamInfoLogic::updateView(const Shared<HeroRecord>& hero) {
    if (!hero) return;
    const auto& sheets = *l_cfg2profile;
    const auto innate = sheets.hero_Hero.getBeginSkill<Long>(hero->heroTemplateId);
    view->label_pValue_1->setText(hero->name);
    view->Text_44->setText(std::string{sheets.skill_Skill.getSkillName(innate)});
    // The type's number completes the text key, so a type of value 2 reads FLAGSHIP_TYPE_NAME_2.
    view->label_pValue_3->setText(
        l_lang->getClientText("FLAGSHIP_TYPE_NAME_" + std::to_string(static_cast<int>(hero->heroType))));
    view->label_pValue_4->setText(numberText(hero->tonnage));
    view->label_pValue_6->setText(numberText(hero->Speed));
    // The cargo comes from the equipment, which may not have arrived yet.
    view->label_pValue_7->setText(hero->heroEquipList ? numberText(hero->Store) : "");
}

}  // namespace qf
