/*
 * Joins the rules' days of the current period with the flags in the server's answer. The list,
 * today's row and the check for a claim all start from periodRows, so they agree on which days
 * count.
 */
#include "script/quillfen/packs/model/RechargeDays.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

/// The rows of a period, by row id.
std::vector<int> periodRows(int period) {
    const auto& days = l_cfg2profile->sevenDay_SevenDay;
    std::vector<int> rows;
    for (const std::string& key : days.getKeyList()) {
        const RowKey row{key};
        // A key that is not a number cannot be matched with the ids in the answer, so its row is
        // left out.
        if (!row.number() || days.getDateStage(key) != period) continue;
        rows.push_back(static_cast<int>(*row.number()));
    }
    return rows;
}

int stateOf(int rowId, int day, const GetPaymentActiveInfoBackMessage& info) {
    int state = toInt(DayState::NotYet);
    for (const WireDayReward& entry : info.userRewardsFignList) {
        if (entry.dataRewardId == rowId) state = entry.activeFign;
    }
    // Only a day still due can be missed. With today as day 4, a due day 3 turns into missed,
    // while day 4 stays due and a claimed day 3 stays claimed.
    if (state == toInt(DayState::Due) && day < info.alreadyOpenDays) return toInt(DayState::Missed);
    return state;
}

}  // namespace

GetPaymentActiveInfoBackMessage defaultActiveInfo() {
    return {.currentPeriod = 1};
}

std::vector<RechargeDay> rechargeDays(const GetPaymentActiveInfoBackMessage& info) {
    const auto& days = l_cfg2profile->sevenDay_SevenDay;
    std::vector<RechargeDay> result;
    for (const int row : periodRows(info.currentPeriod)) {
        const int day = days.getDateDays<int>(row);
        result.push_back({.id = row, .day = day, .state = stateOf(row, day, info)});
    }
    // Rows with the same day number keep the order of the rules.
    std::ranges::stable_sort(result, std::greater{}, &RechargeDay::day);
    return result;
}

std::optional<int> todaysReward(const GetPaymentActiveInfoBackMessage& info) {
    const auto& days = l_cfg2profile->sevenDay_SevenDay;
    for (const int row : periodRows(info.currentPeriod)) {
        if (days.getDateDays(row) == info.alreadyOpenDays) return row;
    }
    return std::nullopt;
}

bool hasClaim(const GetPaymentActiveInfoBackMessage& info) {
    if (info.maxRewardGet == kTotalDue) return true;
    const auto today = todaysReward(info);
    // Today's own number is passed as the day, so a due reward cannot come out as missed here.
    return today && stateOf(*today, info.alreadyOpenDays, info) == toInt(DayState::Due);
}

}  // namespace qf
