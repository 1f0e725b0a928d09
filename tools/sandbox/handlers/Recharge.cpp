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

    [[nodiscard]] bool heldAt(Long now) const { return now < endTime; }
    [[nodiscard]] bool claimedAt(Long now) const { return lastClaimTime / kDay == now / kDay; }
};

GetMonthCardsBackMessage monthCards(Player& player) {
    const auto& card = player.state<MonthCardState>();
    if (!card.heldAt(player.now())) return {};
    return {{{.cardType = kMonthCard, .endTime = card.endTime, .isReceived = card.claimedAt(player.now())}}};
}

enum class RewardResult { Ok = 1, NothingToClaim };

RewardResult claimReward(Player& player, const GetRechargeRewardMessage& request) {
    auto& card = player.state<MonthCardState>();
    if (request.rewardType != GetRechargeRewardMessage::kMonthCardReward || !card.heldAt(player.now()) ||
        card.claimedAt(player.now())) {
        return RewardResult::NothingToClaim;
    }
    card.lastClaimTime = player.now();
    grant(player, {.gold = player.sheets.recharge_recharge_num.getDailyStone<int>(kMonthCard)});
    return RewardResult::Ok;
}

}  // namespace

void addRecharge(Features& features) {
    features.keep<MonthCardState>();
    features.on(CG_GET_MONTH_CARDS, monthCards);
    features.on(CG_GET_RECHARGE_REWARD, claimReward);
}

}  // namespace qf::sandbox
