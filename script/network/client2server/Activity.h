/*
 * Declares the requests about recharges, month cards, lotteries and timed activities, tying each
 * number to the fields it sends and the replies that answer it. MsgSendAndRevFunc works from those
 * template arguments: ask() takes its handler's type from the answer and decides from the rest
 * what counts as a refusal. A generic result listed after a reply of the request's own is how that
 * request is refused.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Activity.h"
#include "script/network/server2client/Common.h"

// Recharge and timed activities.
namespace qf {

inline constexpr Request<NoData, GC_GET_RECHARGE_INFO> CG_GET_RECHARGE_INFO{12407_bus};

inline constexpr Request<NoData, GC_GET_MONTH_CARDS> CG_GET_MONTH_CARDS{12409_bus};

struct GetRechargeRewardMessage {
    /// `rewardType`: the month card's daily diamonds.
    static constexpr int kMonthCardReward = 3;

    int rewardType{};
    int rewardId{};
    WIRE_FIELDS(rewardType, rewardId)
};
// The generic result is the whole answer here, so a handler given to ask() without onRefused hears
// failures as well and must look at the code itself.
inline constexpr Request<GetRechargeRewardMessage, GC_COMMON_RESULT_MSG> CG_GET_RECHARGE_REWARD{12411_bus};

struct VerifyAppPaymentRevMessage {
    std::string itemId;
    std::string iosToken;
    std::string userInfo;
    std::string transactionId;
    WIRE_FIELDS(itemId, iosToken, userInfo, transactionId)
};
// Names no answer, so ask() and hear() refuse to compile for it; it goes out through
// sendMessage().
inline constexpr Request<VerifyAppPaymentRevMessage> CG_VERIFY_APP_PAYMENT{12412_bus};

inline constexpr Request<> CG_ASYNC_RECHARGE_ALL{12413_bus};

inline constexpr Request<NoData, GC_GET_LOTTERY_INFO> CG_GET_LOTTERY_INFO{12501_bus};

inline constexpr Request<NoData, GC_GET_LOTTERY_RANK> CG_GET_LOTTERY_RANK{12503_bus};

// Succeeds{1} makes 1 the success code. When onRefused is given, a reply with code 1 reaches
// onAnswer, and one with code 2 reaches onRefused as a Refusal holding that 2.
inline constexpr Request<NoData, GC_DO_LOTTERY, Succeeds{1}> CG_DO_LOTTERY{12505_bus};

inline constexpr Request<NoData, GC_GET_ACT_SWITCH> CG_GET_ACT_SWITCH{12508_bus};

// Without an about(), replies are not matched by period: asks for periods 1 and 2 take their
// replies in the order sent.
struct GetPaymentActiveInfoMessage {
    int currentPeriod{};
    WIRE_FIELDS(currentPeriod)
};
inline constexpr Request<GetPaymentActiveInfoMessage, GC_GET_PAYMENT_ACTIVE_INFO> CG_GET_PAYMENT_ACTIVE_INFO{
    12510_bus};

struct GetDaysActiveRewardMessage {
    int currentPeriod{};
    int rewardId{};
    WIRE_FIELDS(currentPeriod, rewardId)
};
// The generic result is matched by request number and not by rewardId, so two pending claims are
// told apart by their order alone.
inline constexpr Request<GetDaysActiveRewardMessage, GC_COMMON_RESULT_MSG> CG_GET_DAYS_ACTIVE_REWARD{
    12512_bus};

struct GetDaysActiveMaxRewardMessage {
    int currentPeriod{};
    WIRE_FIELDS(currentPeriod)
};
inline constexpr Request<GetDaysActiveMaxRewardMessage, GC_COMMON_RESULT_MSG> CG_GET_DAYS_ACTIVE_MAXREWARD{
    12514_bus};

inline constexpr Request<NoData, GC_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO>
    CG_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO{12515_bus};

inline constexpr Request<NoData, GC_GET_PIONT_COMPETITION_ACTIVE_INFO> CG_GET_PIONT_COMPETITION_ACTIVE_INFO{
    12518_bus};

inline constexpr Request<NoData, GC_GET_LUCKY_CAT_ACTIVE_INFO> CG_GET_LUCKY_CAT_ACTIVE_INFO{12521_bus};

/// Answered by GC_PLAY_LUCKY_CAT and the generic result.
struct PlayLuckyCatMessage {
    int curLev{};
    WIRE_FIELDS(curLev)
};
// One wait listens for both answers, and whichever comes first takes the other's slot off.
inline constexpr Request<PlayLuckyCatMessage, GC_PLAY_LUCKY_CAT, GC_COMMON_RESULT_MSG> CG_PLAY_LUCKY_CAT{
    12523_bus};

inline constexpr Request<NoData, GC_GET_STAR_PLUNDER_ACTIVE_INFO> CG_GET_STAR_PLUNDER_ACTIVE_INFO{12525_bus};

/// Answered by GC_GET_STAR_PLUNDER_ACTIVE_REWARD and the generic result.
/// `rewardId` is the `id` of a WireStarPlunder, not its sheet row.
struct GetStarPlunderRewardMessage {
    Long rewardId{};
    WIRE_FIELDS(rewardId)
};
inline constexpr Request<GetStarPlunderRewardMessage, GC_GET_STAR_PLUNDER_ACTIVE_REWARD, GC_COMMON_RESULT_MSG>
    CG_GET_STAR_PLUNDER_ACTIVE_REWARD{12527_bus};

}  // namespace qf
