/*
 * Turns raw VIP figures into a bar position, a time text and a row number, keeping no state
 * between calls.
 */
#include "script/quillfen/vip/model/VipProgress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "script/base/language/Lang.h"

namespace qf {
namespace {

constexpr int kLongestStreak = 7;
constexpr long long kHoursInDay = 24;

}  // namespace

double vipBarPercent(int vipLv, double vipScore, double nextvipScore) {
    // A threshold of zero or less adds no share, which also avoids dividing by zero.
    const double share = nextvipScore > 0 ? vipScore * 10 / nextvipScore : 0;
    // In doubles: a forged level at the end of an int must not overflow.
    return static_cast<double>(vipLv) * 10 + share;
}

std::string formatVipTime(double milliseconds) {
    const double seconds = std::max(milliseconds, 0.0) / 1000;
    const auto hours = static_cast<long long>(seconds / 3600);
    // Strictly more than 24, so 24 hours still read 24:00:00, while 25 hours become 1 day and 1
    // hour.
    if (hours > kHoursInDay) {
        return fmt::format("{}{}{}{}", hours / kHoursInDay, l_lang->getClientText("DAY_NAME"),
                           hours % kHoursInDay, l_lang->getClientText("HOURS_NAME_1"));
    }
    const auto minutes = static_cast<long long>(std::fmod(seconds, 3600) / 60);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, static_cast<long long>(std::fmod(seconds, 60)));
}

int tomorrowsLoginRow(int continueLoginCount) {
    // Added as a long long, so that the largest int can't overflow before the clamp. A streak of 0
    // gives row 1, and one of 9 gives row 7.
    return static_cast<int>(std::clamp<long long>(continueLoginCount + 1LL, 1, kLongestStreak));
}

}  // namespace qf
