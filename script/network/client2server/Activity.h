#pragma once

#include "script/network/MessageType.h"

// Recharge and timed activities.
namespace qf {

/// Answered by GC_GET_RECHARGE_INFO.
inline constexpr Request<> CG_GET_RECHARGE_INFO{12407};

/// Answered by GC_GET_MONTH_CARDS.
inline constexpr Request<> CG_GET_MONTH_CARDS{12409};

/// Answered by the generic result.
struct GetRechargeRewardMessage {
    int rewardType{};
    int rewardId{};
    WIRE_FIELDS(rewardType, rewardId)
};
inline constexpr Request<GetRechargeRewardMessage> CG_GET_RECHARGE_REWARD{12411};

struct VerifyAppPaymentRevMessage {
    std::string itemId;
    std::string iosToken;
    std::string userInfo;
    std::string transactionId;
    WIRE_FIELDS(itemId, iosToken, userInfo, transactionId)
};
inline constexpr Request<VerifyAppPaymentRevMessage> CG_VERIFY_APP_PAYMENT{12412};

inline constexpr Request<> CG_ASYNC_RECHARGE_ALL{12413};

/// Answered by GC_GET_LOTTERY_INFO.
inline constexpr Request<> CG_GET_LOTTERY_INFO{12501};

/// Answered by GC_GET_LOTTERY_RANK.
inline constexpr Request<> CG_GET_LOTTERY_RANK{12503};

/// Answered by GC_DO_LOTTERY.
inline constexpr Request<> CG_DO_LOTTERY{12505};

/// Answered by GC_GET_ACT_SWITCH.
inline constexpr Request<> CG_GET_ACT_SWITCH{12508};

/// Answered by GC_GET_PAYMENT_ACTIVE_INFO.
struct GetPaymentActiveInfoMessage {
    int currentPeriod{};
    WIRE_FIELDS(currentPeriod)
};
inline constexpr Request<GetPaymentActiveInfoMessage> CG_GET_PAYMENT_ACTIVE_INFO{12510};

/// Answered by the generic result.
struct GetDaysActiveRewardMessage {
    int currentPeriod{};
    int rewardId{};
    WIRE_FIELDS(currentPeriod, rewardId)
};
inline constexpr Request<GetDaysActiveRewardMessage> CG_GET_DAYS_ACTIVE_REWARD{12512};

/// Answered by the generic result.
struct GetDaysActiveMaxRewardMessage {
    int currentPeriod{};
    WIRE_FIELDS(currentPeriod)
};
inline constexpr Request<GetDaysActiveMaxRewardMessage> CG_GET_DAYS_ACTIVE_MAXREWARD{12514};

/// Answered by GC_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO.
inline constexpr Request<> CG_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO{12515};

/// Answered by GC_GET_PIONT_COMPETITION_ACTIVE_INFO.
inline constexpr Request<> CG_GET_PIONT_COMPETITION_ACTIVE_INFO{12518};

/// Answered by GC_GET_LUCKY_CAT_ACTIVE_INFO.
inline constexpr Request<> CG_GET_LUCKY_CAT_ACTIVE_INFO{12521};

/// Answered by GC_PLAY_LUCKY_CAT and the generic result.
struct PlayLuckyCatMessage {
    int curLev{};
    WIRE_FIELDS(curLev)
};
inline constexpr Request<PlayLuckyCatMessage> CG_PLAY_LUCKY_CAT{12523};

/// Answered by GC_GET_STAR_PLUNDER_ACTIVE_INFO.
inline constexpr Request<> CG_GET_STAR_PLUNDER_ACTIVE_INFO{12525};

/// Answered by GC_GET_STAR_PLUNDER_ACTIVE_REWARD and the generic result.
/// `rewardId` is the `id` of a WireStarPlunder, not its sheet row.
struct GetStarPlunderRewardMessage {
    Long rewardId{};
    WIRE_FIELDS(rewardId)
};
inline constexpr Request<GetStarPlunderRewardMessage> CG_GET_STAR_PLUNDER_ACTIVE_REWARD{12527};

}  // namespace qf
