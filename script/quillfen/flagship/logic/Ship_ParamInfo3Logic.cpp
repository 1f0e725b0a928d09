/*
 * Looks up a learned skill's name and description in the skill sheet by its id and writes them
 * out.
 */
#include "script/quillfen/flagship/logic/Ship_ParamInfo3Logic.h"

#include "script/sheets/Cfg2Profile.h"

namespace qf {

void Ship_ParamInfo3Logic::updateView(const WireHeroSkill& skill) {
    const auto& sheet = l_cfg2profile->skill_Skill;
    view->label_param->setText(std::string{sheet.getSkillName(skill.skillId)});
    view->label_pValue->setText(std::string{sheet.getSkillDes(skill.skillId)});
}

}  // namespace qf
