#pragma once

#include <string_view>
#include <vector>

#include "script/quillfen/packs/Modules.h"
#include "script/rules/packs/TimeGifts.h"

namespace qf {

/// A day of the seven-day gifts as its row shows it.
struct SevenDay {
    /// The day's character of the status string: to come, to claim or claimed.
    char status = kDayToCome;
    /// From 1.
    int day = 0;
    int giftID = 0;
};

/// One day for each character of the status string, in order, as far as the rules list gifts: a server's
/// string may run on beyond the days that there are.
[[nodiscard]] std::vector<SevenDay> sevenDays(std::string_view status);

/// What the day's chest holds, in slot order.
[[nodiscard]] std::vector<RewardEntry> sevenDayChest(int giftID);

/// The chest item of the day's gift.
[[nodiscard]] int sevenDayChestItem(int giftID);

}  // namespace qf
