/*
 * Reads a chest's contents out of numbered columns, item1_Id with item1_num up to item10_Id with
 * item10_num.
 */
#include "script/quillfen/packs/model/ChestRewards.h"

#include <fmt/format.h>

#include "script/sheets/Cfg2Profile.h"

namespace qf {

namespace {

constexpr int kPairs = 10;

}  // namespace

std::vector<RewardEntry> chestRewards(int chestId) {
    const auto& chests = l_cfg2profile->item_chest_fixed;
    std::vector<RewardEntry> rewards;
    if (!chests.hasRow(chestId)) return rewards;
    for (int pair = 1; pair <= kPairs; ++pair) {
        const int itemId = chests.numberAt<int>(chestId, fmt::format("item{}_Id", pair));
        const double num = chests.numberAt<double>(chestId, fmt::format("item{}_num", pair));
        // Gaps are skipped rather than ending the loop, so later pairs still count. The negated
        // test also drops a count that is not a number.
        if (itemId == 0 || !(num > 0)) continue;
        rewards.push_back({.itemId = itemId, .num = num});
    }
    return rewards;
}

}  // namespace qf
