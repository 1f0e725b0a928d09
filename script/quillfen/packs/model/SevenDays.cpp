#include "script/quillfen/packs/model/SevenDays.h"

#include <algorithm>

#include "script/quillfen/packs/model/ChestItems.h"
#include "script/quillfen/packs/model/ChestRewards.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

/// The gifts of the seven days, in order of their ids.
std::vector<int> dayGiftIds() {
    const auto& gifts = l_cfg2profile->timeGift_TimeGift;
    std::vector<int> ids;
    for (const std::string& key : gifts.getKeyList()) {
        const RowKey row{key};
        if (row.number() && gifts.getGiftType(key) == kSevenDayGift)
            ids.push_back(static_cast<int>(*row.number()));
    }
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

std::vector<SevenDay> sevenDays(std::string_view status) {
    const std::vector<int> ids = dayGiftIds();
    std::vector<SevenDay> days;
    for (std::size_t i = 0; i < std::min(status.size(), ids.size()); ++i) {
        days.push_back({.status = status[i], .day = static_cast<int>(i + 1), .giftID = ids[i]});
    }
    return days;
}

int sevenDayChestItem(int giftID) {
    return giftID == 0 ? 0 : l_cfg2profile->timeGift_TimeGift.getChestID<int>(giftID);
}

std::vector<RewardEntry> sevenDayChest(int giftID) {
    const int item = sevenDayChestItem(giftID);
    return item == 0 ? std::vector<RewardEntry>{} : chestRewards(chestContentsOf(item));
}

}  // namespace qf
