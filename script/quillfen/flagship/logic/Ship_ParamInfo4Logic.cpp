/*
 * Draws a flagship's skill slots and opens the skill picker for a tapped one. updateView sets the
 * locks first, then writes the skills if the record holds them, or else requests them; the reply
 * arrives in updateSkillMsg, which fills the same slots. hero_ remembers the flagship shown, so
 * that taps and replies can be matched to it.
 */
#include "script/quillfen/flagship/logic/Ship_ParamInfo4Logic.h"

#include <algorithm>

#include "script/base/util/PicturePath.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/rules/flagship/SkillResults.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

// Slots count from 1 while the widget arrays count from 0, so callers check here before
// subtracting 1.
bool isSlot(int index) {
    return index >= 1 && index <= kSkillSlots;
}

}  // namespace

// The sheet's count is held to the range that the widgets can show; a negative one opens nothing.
int openSkillSlots(int heroTemplateId) {
    return std::clamp(l_cfg2profile->hero_Hero.getHeroSkillNum<int>(heroTemplateId), 0, kSkillSlots);
}

void Ship_ParamInfo4Logic::addSlot() {
    // The store and the skill screen ask too.
    hear(CG_GETALLHEROSKILLS, &Ship_ParamInfo4Logic::updateSkillMsg);
}

void Ship_ParamInfo4Logic::updateView(const Shared<HeroRecord>& hero) {
    if (!hero) return;
    hero_ = hero;
    const int open = openSkillSlots(hero->heroTemplateId);
    const auto slots = view->all_skill();
    const auto pluses = view->all_jia();
    const auto locks = view->all_suo();
    for (int index = 1; index <= kSkillSlots; ++index) {
        const auto at = static_cast<std::size_t>(index - 1);
        const bool isOpen = index <= open;
        locks.at(at)->setVisible(!isOpen);
        pluses.at(at)->setVisible(isOpen);
        // A preview's slots only show: teaching one would reach the server.
        slots.at(at)->setTouchable(isOpen && !hero->preview);
    }
    if (hero->skillList) {
        writeSkills(*hero->skillList);
    } else if (!hero->preview) {
        l_msgSender->sendMessage(CG_GETALLHEROSKILLS, {.heroId = hero->id});
    }
}

void Ship_ParamInfo4Logic::onSkillClick(const Node& slot) {
    // The slot's tag serves as its index, from 1, and goes to the picker unchanged.
    if (!hero_ || hero_->preview || !isSlot(slot.tag())) return;
    l_command->createModule(modules::Flagship_UpSkillMaterial, {.heroId = hero_->id, .index = slot.tag()});
}

void Ship_ParamInfo4Logic::writeSkills(const std::vector<WireHeroSkill>& skills) {
    const auto& sheet = l_cfg2profile->skill_Skill;
    const auto names = view->all_name();
    const auto pictures = view->all_jia();
    for (const WireHeroSkill& skill : skills) {
        // An index of 0 would wrap round to a huge position and make at() throw.
        if (!isSlot(skill.index)) continue;
        const auto at = static_cast<std::size_t>(skill.index - 1);
        names.at(at)->setText(std::string{sheet.getSkillName(skill.skillId)});
        if (const auto icon = sheet.getSkillIcon(skill.skillId); !icon.empty()) {
            // The plus widget doubles as the skill's picture; with no icon in the sheet it stays a
            // plus.
            pictures.at(at)->setImage(picturePath("image/icon/skill/", icon));
            pictures.at(at)->setTint(Color::rgb(0xffffff));
        }
    }
}

void Ship_ParamInfo4Logic::updateSkillMsg(const GetAllHeroSkillsBackMessage& message) {
    // Replies for other flagships are heard here too, and must not overwrite this one's slots.
    if (hero_ && message.heroId == hero_->id) writeSkills(message.skillList);
}

}  // namespace qf
