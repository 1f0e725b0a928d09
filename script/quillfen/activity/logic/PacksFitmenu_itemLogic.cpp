/*
 * Hands a tap to enterRanking with the POWER_RANK switch and the screen of the power ranking.
 */
#include "script/quillfen/activity/logic/PacksFitmenu_itemLogic.h"

#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/logic/RankingEntries.h"

namespace qf {

void PacksFitmenu_itemLogic::onButton_1Click() {
    enterRanking(ActType::POWER_RANK, modules::PacksFit_ios1);
}

}  // namespace qf
