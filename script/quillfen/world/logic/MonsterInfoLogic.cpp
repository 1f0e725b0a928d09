/*
 * Describes the monster group on a star and opens the attack card that suits it. If the star has
 * lost its type by the time it is drawn, the panel says that the monsters are gone and closes
 * itself.
 */
#include "script/quillfen/world/logic/MonsterInfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

void MonsterInfoLogic::draw(const StarRecord& star) {
    // A value-initialized type marks a star with nothing left on it, so this has to be checked
    // before any group is looked up.
    if (star.starType == StarType{}) {
        l_QvTipsLabel->alert(l_lang->getClientText("KILLED_ALL_MONSTER"));
        close();
        return;
    }
    hideQueue();
    const auto& groups = l_cfg2profile->monster_Monster_Group;
    // A star that names no group is looked up as group 0.
    const int group = monsterGroupOf(star).value_or(0);
    view->Text_PlayerName_2->setText(std::string{groups.getMonsterName(group)});
    view->Text_AllianceName_2->setText(StringUtil::format(groups.getGroupRank(group)));
    view->Text_BaseName_2->setText(StringUtil::format(groups.getGroupLv(group)));
    view->Text_ZB_Number->setText(placeOf(star));
}

void MonsterInfoLogic::onButton_InfoClick() {
    if (!star()) return;
    // A boss has a card with another layout, hence another module; both are handed the same star.
    openChild(isBoss(*star()) ? modules::MonsterBoss_Attack : modules::Monster_Attack, star());
}

void MonsterInfoLogic::onButton_20Click() {
    l_command->createModule(modules::Favorites_pop, star());
}

}  // namespace qf
