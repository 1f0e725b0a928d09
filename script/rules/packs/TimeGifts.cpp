/*
 * Maps gift levels to sheet rows by offset, and picks out seven-day rows by their type.
 */
#include "script/rules/packs/TimeGifts.h"

#include "script/base/util/Number.h"

namespace qf {

std::optional<int> onlineGiftRow(int levelcode) {
    const auto level = withinRange(levelcode, 1, kOnlineGifts);
    if (!level) return std::nullopt;
    // Level 1 gives row 1101 and level 10 row 1110; 11 has already returned nothing.
    return kOnlineGiftRowBeforeFirst + *level;
}

std::vector<int> sevenDayGiftRows(const Cfg2Profile_TimeGift_TimeGift& gifts) {
    std::vector<int> rows;
    for (const int row : gifts.sortedIds()) {
        if (gifts.getGiftType<int>(row) == kSevenDayGift) rows.push_back(row);
    }
    return rows;
}

}  // namespace qf
