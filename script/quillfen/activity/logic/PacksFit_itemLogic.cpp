/*
 * Fills a row's reward slots from its band, or leaves the row untouched if it has none.
 */
#include "script/quillfen/activity/logic/PacksFit_itemLogic.h"

#include "script/quillfen/activity/logic/RankingSheets.h"

namespace qf {

void PacksFit_itemLogic::updateView(const PacksFitRow& row) {
    if (!row.band) return;
    showBandRewards(row.ranking, &*row.band, rewardSlotsOf(*view));
}

}  // namespace qf
