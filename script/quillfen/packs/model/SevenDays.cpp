/*
 * Pairs the status string with the gift rows by position and follows a gift to its chest's
 * contents: gift, chest item, row of contents, rewards.
 */
#include "script/quillfen/packs/model/SevenDays.h"

#include <algorithm>

#include "script/quillfen/packs/model/ChestItems.h"
#include "script/quillfen/packs/model/ChestRewards.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
std::vector<SevenDay> sevenDays(std::string_view status) {
    const std::vector<int> ids = sevenDayGiftRows(l_cfg2profile->timeGift_TimeGift);
    std::vector<SevenDay> days;
    // The shorter of the two sets the length: nine characters with seven rows give seven days.
    for (std::size_t i = 0; i < std::min(status.size(), ids.size()); ++i) {
        days.push_back({.status = status[i], .day = static_cast<int>(i + 1), .giftID = ids[i]});
    }
    return days;
}

// A gift id of 0 means no gift and is passed on as chest item 0, for which sevenDayChest gives an
// empty list without a lookup.
int sevenDayChestItem(int giftID) {
    return giftID == 0 ? 0 : l_cfg2profile->timeGift_TimeGift.getChestID<int>(giftID);
}

std::vector<RewardEntry> sevenDayChest(int giftID) {
    const int item = sevenDayChestItem(giftID);
    return item == 0 ? std::vector<RewardEntry>{} : chestRewards(chestContentsOf(item));
}

}  // namespace qf
