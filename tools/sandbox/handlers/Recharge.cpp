/*
 * Handles the month card with its daily gold, and the recharge rewards: purchase total, daily
 * rewards of a period and the grand reward for claiming them all. Each half has its own state,
 * which the claims check, mark and then pay out from the sheets. The daily claims lead to the
 * grand one: the claim that completes the period moves maxRewardGet from No to Yes, and
 * claimTotalReward moves it on to Claimed.
 */
#include <algorithm>

#include "script/base/util/Number.h"
#include "script/network/client2server/Activity.h"
#include "script/network/server2client/Activity.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"

namespace qf::sandbox {
namespace {

constexpr int kMonthCard = 10000001;

struct MonthCardState {
    static constexpr auto kKey = "monthCard";

    Long endTime{};
    Long lastClaimTime{};
    WIRE_FIELDS(endTime, lastClaimTime)

    void seedVeteran(Player& player) { endTime = player.now() + 18 * kDay; }

    // The card has run out at endTime itself. A player who never had one has endTime 0 and so
    // holds none.
    [[nodiscard]] bool heldAt(Long now) const { return now < endTime; }
    // Compares whole days of the clock, not the time since the claim: a claim at day 3.9 blocks
    // the rest of day 3, and at day 4.1 the card can be claimed again.
    [[nodiscard]] bool claimedAt(Long now) const { return lastClaimTime / kDay == now / kDay; }
};

GetMonthCardsBackMessage monthCards(Player& player) {
    const auto& card = player.state<MonthCardState>();
    // A card that has run out is left out of the answer altogether, not sent as expired.
    if (!card.heldAt(player.now())) return {};
    return {{{.cardType = kMonthCard, .endTime = card.endTime, .isReceived = card.claimedAt(player.now())}}};
}

enum class RewardResult { Ok = 1, NothingToClaim };

RewardResult claimReward(Player& player, const GetRechargeRewardMessage& request) {
    auto& card = player.state<MonthCardState>();
    // One answer covers a reward type other than the month card's, a card not held and a second
    // claim on the same day.
    if (request.rewardType != GetRechargeRewardMessage::kMonthCardReward || !card.heldAt(player.now()) ||
        card.claimedAt(player.now())) {
        return RewardResult::NothingToClaim;
    }
    card.lastClaimTime = player.now();
    grant(player, {.gold = player.sheets.recharge_recharge_num.getDailyStone<int>(kMonthCard)});
    return RewardResult::Ok;
}

// The first-recharge chest, the purchase total with its tiers, and the days of the continuous recharge.

enum class Due { No = 0, Yes = 1, Claimed = 2 };

struct RechargeRewardsState {
    static constexpr auto kKey = "rechargeRewards";

    Long totalStone{};
    int firstReward = -1;
    std::string totalRewards;
    int currentPeriod = 1;
    int alreadyOpenDays = 1;
    int maxRewardGet = toInt(Due::No);
    std::vector<WireDayReward> days;
    WIRE_FIELDS(totalStone, firstReward, totalRewards, currentPeriod, alreadyOpenDays, maxRewardGet, days)

    /// Between the second and the third tier, with the first tier's reward taken; on the last day of the
    /// period, with every earlier day claimed and today's to claim, so that today's claim makes the grand
    /// reward due.
    void seedVeteran(Player& player) {
        totalStone = 1500;
        firstReward = 0;
        totalRewards = "10000001";
        const auto& sheet = player.sheets.sevenDay_SevenDay;
        // The first pass finds the last day of the period, which the second pass needs in full
        // before it can tell today from earlier days. With days 1 to 7 in the sheet,
        // alreadyOpenDays becomes 7, days 1 to 6 are marked Claimed and day 7 Yes.
        for (const std::string& key : sheet.getKeyList()) {
            if (sheet.getDateStage<int>(key) != currentPeriod) continue;
            alreadyOpenDays = std::max(alreadyOpenDays, sheet.getDateDays<int>(key));
        }
        for (const std::string& key : sheet.getKeyList()) {
            if (sheet.getDateStage<int>(key) != currentPeriod) continue;
            const bool today = sheet.getDateDays<int>(key) == alreadyOpenDays;
            // The sheet's row key, as a number, is the id that the client sends back to claim.
            // everyDayClaimed converts keys in the same way, so the two must change together.
            days.push_back({.dataRewardId = toWholeNumber(key).value_or(0),
                            .activeFign = toInt(today ? Due::Yes : Due::Claimed)});
        }
    }
};

GetRechargeInfoBackMessage rechargeInfo(Player& player) {
    const auto& state = player.state<RechargeRewardsState>();
    return {
        .totalStone = state.totalStone, .firstReward = state.firstReward, .totalRewards = state.totalRewards};
}

GetPaymentActiveInfoBackMessage activeInfo(const RechargeRewardsState& state) {
    return {.currentPeriod = state.currentPeriod,
            .alreadyOpenDays = state.alreadyOpenDays,
            .maxRewardGet = state.maxRewardGet,
            .userRewardsFignList = state.days};
}

GetPaymentActiveInfoBackMessage paymentActiveInfo(Player& player) {
    return activeInfo(player.state<RechargeRewardsState>());
}

// The two claims number their NotDue differently, 4 for a day and 3 for the grand reward, so the
// enums can't share values.
enum class DayRewardResult { Ok = 1, NotRunning = 2, NotDue = 4 };
enum class TotalRewardResult { Ok = 1, NotDue = 3 };

// The row id is the same number as a day's dataRewardId; each row holds three pairs of item and
// amount.
Goods dayRewards(const Player& player, int rowId) {
    const auto& sheet = player.sheets.sevenDay_SevenDay;
    Goods goods;
    goods.addItem(sheet.getDaterewardId1<int>(rowId), sheet.getDaterewardNum1<int>(rowId));
    goods.addItem(sheet.getDaterewardId2<int>(rowId), sheet.getDaterewardNum2<int>(rowId));
    goods.addItem(sheet.getDaterewardId3<int>(rowId), sheet.getDaterewardNum3<int>(rowId));
    return goods;
}

/// Whether every day of the period has had its reward claimed: buying on every day earns the grand reward.
bool everyDayClaimed(const Player& player, const RechargeRewardsState& state) {
    const auto& sheet = player.sheets.sevenDay_SevenDay;
    // Goes by the sheet's rows, not by the stored days, so a day of the period with no stored
    // entry counts as unclaimed. Rows of other periods are passed over.
    return std::ranges::all_of(sheet.getKeyList(), [&](const std::string& key) {
        if (sheet.getDateStage<int>(key) != state.currentPeriod) return true;
        const auto day =
            std::ranges::find(state.days, toWholeNumber(key).value_or(0), &WireDayReward::dataRewardId);
        return day != state.days.end() && day->activeFign == toInt(Due::Claimed);
    });
}

/// The day's reward; the last day's claim of a period with every day claimed makes the grand reward due.
DayRewardResult claimDayReward(Player& player, const GetDaysActiveRewardMessage& request) {
    auto& state = player.state<RechargeRewardsState>();
    if (request.currentPeriod != state.currentPeriod) return DayRewardResult::NotRunning;
    const auto day = std::ranges::find(state.days, request.rewardId, &WireDayReward::dataRewardId);
    // Refuses an id that is not among the stored days as well as a day already claimed, so the row
    // read for the reward below is one that the state knows.
    if (day == state.days.end() || day->activeFign != toInt(Due::Yes)) return DayRewardResult::NotDue;
    // Must come before everyDayClaimed, which reads this mark: otherwise the final claim would
    // still see its own day as Yes and the grand reward would not become due.
    day->activeFign = toInt(Due::Claimed);
    // Only a grand reward still at No can become due, so one already claimed is not opened again.
    if (state.maxRewardGet == toInt(Due::No) && everyDayClaimed(player, state))
        state.maxRewardGet = toInt(Due::Yes);
    grant(player, dayRewards(player, request.rewardId));
    // Sent after both marks have changed, so the client learns of the claimed day and a newly due
    // grand reward in one message.
    player.push(GC_GET_PAYMENT_ACTIVE_INFO, activeInfo(state));
    return DayRewardResult::Ok;
}

TotalRewardResult claimTotalReward(Player& player, const GetDaysActiveMaxRewardMessage& request) {
    auto& state = player.state<RechargeRewardsState>();
    // Yes is set by claimDayReward alone, so the grand reward can't be had before the days are
    // claimed, nor twice, since it moves to Claimed before the goods are granted.
    if (request.currentPeriod != state.currentPeriod || state.maxRewardGet != toInt(Due::Yes)) {
        return TotalRewardResult::NotDue;
    }
    state.maxRewardGet = toInt(Due::Claimed);
    const auto& sheet = player.sheets.sevenDay_RechargeDate;
    Goods goods;
    goods.addItem(sheet.getTotalrewardId1<int>(1), sheet.getTotalrewardNum1<int>(1));
    goods.addItem(sheet.getTotalrewardId2<int>(1), sheet.getTotalrewardNum2<int>(1));
    goods.addItem(sheet.getTotalrewardId3<int>(1), sheet.getTotalrewardNum3<int>(1));
    grant(player, goods);
    player.push(GC_GET_PAYMENT_ACTIVE_INFO, activeInfo(state));
    return TotalRewardResult::Ok;
}

}  // namespace

void addRecharge(Features& features) {
    features.keep<MonthCardState>();
    features.on(CG_GET_MONTH_CARDS, monthCards);
    features.on(CG_GET_RECHARGE_REWARD, claimReward);

    features.keep<RechargeRewardsState>();
    features.on(CG_GET_RECHARGE_INFO, rechargeInfo);
    features.on(CG_GET_PAYMENT_ACTIVE_INFO, paymentActiveInfo);
    features.on(CG_GET_DAYS_ACTIVE_REWARD, claimDayReward);
    features.on(CG_GET_DAYS_ACTIVE_MAXREWARD, claimTotalReward);
}

}  // namespace qf::sandbox
