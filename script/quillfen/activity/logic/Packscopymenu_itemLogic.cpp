/*
 * Passes a tap on the menu's entry to enterRanking, which checks the battle ranking's switch.
 */
#include "script/quillfen/activity/logic/Packscopymenu_itemLogic.h"

#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/logic/RankingEntries.h"

namespace qf {

void Packscopymenu_itemLogic::onButton_1Click() {
    enterRanking(ActType::BATTLE_RANK, modules::Packscopy_ios1);
}

}  // namespace qf
