#pragma once

#include <string_view>
#include <vector>

namespace qf {

/// The entries of the event menu.
enum class ActivityType {
    Type1 = 1,  ///< continuous recharge
    Type2,      ///< first recharge
    Type3,      ///< welfare
    Type4,      ///< cumulative recharge
    Type5,      ///< seven-day gifts
    Type6,      ///< lucky cat
};

/// The entries in menu order. The welfare package is never listed, and the Tencent channels, which sell
/// nothing here, get only the seven-day gifts and the lucky cat.
[[nodiscard]] std::vector<ActivityType> menuEntries(bool tencentChannel);

/// The entry's picture, for both its looks.
[[nodiscard]] std::string_view entryPicture(ActivityType type);

}  // namespace qf
