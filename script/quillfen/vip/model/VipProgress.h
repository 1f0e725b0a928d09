#pragma once

#include <string>

namespace qf {

/// Where the points bar stands, 0 to 100: ten for each level reached and the share of the next one. When the
/// sheet gives the next level no points, the bar stands at the level alone.
[[nodiscard]] double vipBarPercent(int vipLv, double vipScore, double nextvipScore);

/// The VIP time left: days and hours beyond a full day and an hour, else "hh:mm:ss".
[[nodiscard]] std::string formatVipTime(double milliseconds);

/// The row of the daily points that tomorrow's login brings, from 1 to 7.
[[nodiscard]] int tomorrowsLoginRow(int continueLoginCount);

}  // namespace qf
