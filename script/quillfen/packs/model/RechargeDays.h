#pragma once

#include <optional>
#include <vector>

#include "script/network/server2client/Activity.h"

namespace qf {

/// The grand reward's flag while it waits to be claimed.
inline constexpr int kTotalDue = 1;

/// A day's state in the continuous recharge, as its row pictures it.
enum class DayState { NotYet = 0, Due = 1, Claimed = 2, Missed = 3 };

/// One day of the current period: its row of the daily rewards, its number and its state (a number that
/// may be none of DayState's, and then shows no picture).
struct RechargeDay {
    int id = 0;
    int day = 0;
    int state = 0;
};

/// What the screen shows before the server has answered.
[[nodiscard]] GetPaymentActiveInfoBackMessage defaultActiveInfo();

/// The days of the answer's period, last day first. A day that the answer flags twice takes the later flag;
/// one that was due before today counts as missed.
[[nodiscard]] std::vector<RechargeDay> rechargeDays(const GetPaymentActiveInfoBackMessage& info);

/// The row of today's reward, if the period has a row for today.
[[nodiscard]] std::optional<int> todaysReward(const GetPaymentActiveInfoBackMessage& info);

/// Whether the answer leaves anything to claim: the grand reward, once due, or today's reward while it is
/// due.
[[nodiscard]] bool hasClaim(const GetPaymentActiveInfoBackMessage& info);

}  // namespace qf
