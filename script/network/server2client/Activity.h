/*
 * Declares the payloads of the recharge, month card, lottery and timed-event replies, and ties
 * each one to its message number through a `Reply` constant. A payload is a plain struct whose
 * `WIRE_FIELDS` line names the members that travel, so a member left out of that line is not
 * carried. Replies with several entries hold a vector of a small entry struct. Nothing here keeps
 * state between messages.
 */
#pragma once

#include "script/network/MessageType.h"

// Recharge and timed activities.
namespace qf {

// `orderState` is a bare code, and a fresh message already holds 0 there, so 0 alone does not show
// that a state was received.
struct VerifyAppPaymentSendMessage {
    int orderState{};
    std::string transactionId;
    WIRE_FIELDS(orderState, transactionId)
};
inline constexpr Reply<VerifyAppPaymentSendMessage> GC_VERIFY_APP_PAYMENT{12402_bus};

struct RechargeResultMessage {
    std::string pExtend;
    WIRE_FIELDS(pExtend)
};
inline constexpr Reply<RechargeResultMessage> GC_RECHARGE_RESULT{12406_bus};

struct GetRechargeInfoBackMessage {
    Long totalStone{};
    int firstReward{};
    std::string totalRewards;
    WIRE_FIELDS(totalStone, firstReward, totalRewards)
};
inline constexpr Reply<GetRechargeInfoBackMessage> GC_GET_RECHARGE_INFO{12408_bus};

struct WireMonthCard {
    int cardType{};
    Long endTime{};
    int isReceived{};
    WIRE_FIELDS(cardType, endTime, isReceived)
};

// A fresh message has an empty `list` as well, so emptiness alone does not tell "no cards" from
// "not answered yet".
struct GetMonthCardsBackMessage {
    std::vector<WireMonthCard> list;
    WIRE_FIELDS(list)
};
inline constexpr Reply<GetMonthCardsBackMessage> GC_GET_MONTH_CARDS{12410_bus};

struct GetLotteryInfoBackMessage {
    int nowRank{};
    int nowScore{};
    int poolStone{};
    WIRE_FIELDS(nowRank, nowScore, poolStone)
};
inline constexpr Reply<GetLotteryInfoBackMessage> GC_GET_LOTTERY_INFO{12502_bus};

// The entry states its own `rank`, so a reader need not derive it from the position in `rankList`.
struct WireLotteryRank {
    int rank{};
    int score{};
    std::string roleName;
    std::string leagueShort;
    WIRE_FIELDS(rank, score, roleName, leagueShort)
};

struct GetLotteryRankBackMessage {
    int lotteryBeanId{};
    std::vector<WireLotteryRank> rankList;
    WIRE_FIELDS(lotteryBeanId, rankList)
};
inline constexpr Reply<GetLotteryRankBackMessage> GC_GET_LOTTERY_RANK{12504_bus};

// `poolStone` comes back here as it does in `GetLotteryInfoBackMessage`, so a draw also brings a
// pool figure with it. `prizeIndex` starts at 0, so 0 by itself does not prove that a prize was
// drawn.
struct DoLotteryBackMessage {
    int result{};
    int prizeIndex{};
    int poolHit{};
    int poolStone{};
    WIRE_FIELDS(result, prizeIndex, poolHit, poolStone)
};
inline constexpr Reply<DoLotteryBackMessage> GC_DO_LOTTERY{12506_bus};

struct WireActSwitch {
    int actType{};
    int onoff{};
    WIRE_FIELDS(actType, onoff)
};

struct GetActSwitchBackMessage {
    std::vector<WireActSwitch> switchList;
    WIRE_FIELDS(switchList)
};
inline constexpr Reply<GetActSwitchBackMessage> GC_GET_ACT_SWITCH{12509_bus};

// Names its reward by `dataRewardId`; look entries up by that rather than by their place in the
// list.
struct WireDayReward {
    int dataRewardId{};
    int activeFign{};
    WIRE_FIELDS(dataRewardId, activeFign)
};

struct GetPaymentActiveInfoBackMessage {
    int currentPeriod{};
    int alreadyOpenDays{};
    int maxRewardGet{};
    std::vector<WireDayReward> userRewardsFignList;
    WIRE_FIELDS(currentPeriod, alreadyOpenDays, maxRewardGet, userRewardsFignList)
};
inline constexpr Reply<GetPaymentActiveInfoBackMessage> GC_GET_PAYMENT_ACTIVE_INFO{12511_bus};

// The event window is a pair of `Long` times. Both are 0 in a fresh message, which makes an empty
// window.
struct GetFightPowerCompetitionBackMessage {
    int curRank{};
    Long activeBiginTime{};
    Long activeEndTime{};
    WIRE_FIELDS(curRank, activeBiginTime, activeEndTime)
};
inline constexpr Reply<GetFightPowerCompetitionBackMessage> GC_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO{
    12516_bus};

struct GetPointCompetitionBackMessage {
    int curRank{};
    int curStar{};
    Long activeBiginTime{};
    Long activeEndTime{};
    WIRE_FIELDS(curRank, curStar, activeBiginTime, activeEndTime)
};
inline constexpr Reply<GetPointCompetitionBackMessage> GC_GET_PIONT_COMPETITION_ACTIVE_INFO{12519_bus};

struct GetLuckyCatBackMessage {
    int curLev{};
    Long activeBiginTime{};
    Long activeEndTime{};
    WIRE_FIELDS(curLev, activeBiginTime, activeEndTime)
};
inline constexpr Reply<GetLuckyCatBackMessage> GC_GET_LUCKY_CAT_ACTIVE_INFO{12522_bus};

struct PlayLuckyCatBackMessage {
    int getStoneNum{};
    int curLev{};
    WIRE_FIELDS(getStoneNum, curLev)
};
inline constexpr Reply<PlayLuckyCatBackMessage> GC_PLAY_LUCKY_CAT{12524_bus};

// `id` and `rewardId` are separate numbers of different widths, so do not use one in place of the
// other.
struct WireStarPlunder {
    Long id{};
    int rewardId{};
    int rewardStatus{};
    WIRE_FIELDS(id, rewardId, rewardStatus)
};

struct GetStarPlunderBackMessage {
    Long activeBiginTime{};
    Long activeEndTime{};
    std::vector<WireStarPlunder> starPlunderList;
    WIRE_FIELDS(activeBiginTime, activeEndTime, starPlunderList)
};
inline constexpr Reply<GetStarPlunderBackMessage> GC_GET_STAR_PLUNDER_ACTIVE_INFO{12526_bus};

// Names the reward only by `rewardId`. With an entry of `id` 7 and `rewardId` 3, an answer of 3
// points to that entry, while a search by `id` would miss it.
struct GetStarPlunderRewardBackMessage {
    int rewardId{};
    WIRE_FIELDS(rewardId)
};
inline constexpr Reply<GetStarPlunderRewardBackMessage> GC_GET_STAR_PLUNDER_ACTIVE_REWARD{12528_bus};

}  // namespace qf
