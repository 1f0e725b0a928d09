/*
 * Holds the bag's rules that need no view: which items it lists and in what order, what a chest's
 * texts give, and when flagship berths are full. The answers come from the arguments, the player's
 * stores and the sheets, and nothing is kept here.
 */
#include "script/quillfen/bag/model/BagContents.h"

#include <algorithm>
#include <array>

#include "script/base/enum/Enum_Build.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/rules/city/BuildingEffects.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {
namespace {

constexpr std::array kOwnScreenBranches{2, 3, 4, 5};
constexpr int kFirstCommission = 401093;
constexpr int kLastCommission = 401098;

std::optional<int> wholeAboveZero(std::string_view text) {
    return toId<int>(text);
}

}  // namespace

bool isKeptOutOfBag(ItemType type, ItemBranch branch) {
    // The branch matters for miscellaneous items alone; the same number on another type keeps
    // nothing out.
    return type == ItemType::Miscellaneous && std::ranges::count(kOwnScreenBranches, toInt(branch)) > 0;
}

std::vector<int> sortKeys(const Records<ItemRecord>& group) {
    std::vector<int> ids;
    for (const auto& item : group) {
        if (!isKeptOutOfBag(item->itemType, item->Branch)) ids.push_back(item->itemId);
    }
    std::ranges::sort(ids);
    return ids;
}

std::vector<RewardEntry> chestRewards(std::string_view itemIds, std::string_view itemNums) {
    const std::vector<std::string> ids = StringUtil::split(itemIds, '|');
    const std::vector<std::string> counts = StringUtil::split(itemNums, '|');
    std::vector<RewardEntry> entries;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // A skipped piece does not shift the pairs, since one index runs over both lists: "7|x|9"
        // with "2|5" gives 2 of item 7 and 1 of item 9.
        const auto id = wholeAboveZero(ids[index]);
        if (!id) continue;
        RewardEntry entry{.itemId = *id};
        if (index < counts.size()) {
            const auto count = wholeAboveZero(counts[index]);
            // Unlike a missing count, one that cannot be read drops its entry.
            if (!count) continue;
            entry.num = *count;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool commissionsFlagship(int itemId) {
    return itemId >= kFirstCommission && itemId <= kLastCommission;
}

bool flagshipBerthsFull() {
    const auto flagships = static_cast<Long>(l_profile->flagShip->getHeroList().size());
    if (flagships == 0) return false;
    for (const auto& centre : l_profile->building->getBuildingByID(toInt(BuildingType::CommandCenter))) {
        if (centre->level <= 0) continue;
        const LevelKey level{centre->buildingId, centre->level};
        // One centre whose berths are reached is enough: 3 flagships fill 3 berths, but not 4.
        if (levelEffect(l_cfg2profile->building_Building_LvUp, level.key(), kFlagshipBerths) <=
            static_cast<double>(flagships)) {
            return true;
        }
    }
    return false;
}

}  // namespace qf
