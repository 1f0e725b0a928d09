#pragma once

#include "script/network/MessageType.h"

// Daily, online, galaxy and alliance gifts.
namespace qf {

/// Answered by GC_RE_SEVENDAY_GIFTS_LIST.
inline constexpr Request<> CG_GET_SEVENDAY_GIFTS_LIST{12102};

/// Answered by the generic result.
struct GetGiftMessage {
    int day{};
    WIRE_FIELDS(day)
};
inline constexpr Request<GetGiftMessage> CG_GET_GIFT{12103};

/// Answered by GC_RE_ONLINE_GIFT.
inline constexpr Request<> CG_GET_ONLINE_GIFT{12104};

/// Answered by the generic result.
inline constexpr Request<> CG_USE_ONLINE_GIFT{12106};

/// Answered by GC_REQUEST_LEAGUE_GIFT_LIST.
inline constexpr Request<> CG_REQUEST_LEAGUE_GIFT_LIST{12107};

/// Answered by the generic result.
struct UseGiftCodeMessage {
    std::string giftcode;
    WIRE_FIELDS(giftcode)
};
inline constexpr Request<UseGiftCodeMessage> CG_USE_GIFTCODE{12109};

/// Answered by GC_REQUEST_GALAXY_GIFT_LIST.
inline constexpr Request<> CG_REQUEST_GALAXY_GIFT_LIST{12110};

/// Answered by the generic result.
struct GetRequestGalaxyGiftMessage {
    int giftId{};
    WIRE_FIELDS(giftId)
};
inline constexpr Request<GetRequestGalaxyGiftMessage> CG_REQUEST_GALAXY_GIFT{12112};

/// Answered by GC_CAN_BUY_GALAXY_BAG.
inline constexpr Request<> CG_CAN_BUY_GALAXY_BAG{12113};

/// Answered by the generic result.
inline constexpr Request<> CG_BUY_GALAXY_BAG{12115};

/// Answered by the generic result.
struct GetRequestLeagueGiftMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<GetRequestLeagueGiftMessage> CG_REQUEST_LEAGUE_GIFT{12116};

/// Answered by the generic result.
struct GetKillBossLeagueGiftMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<GetKillBossLeagueGiftMessage> CG_KILLBOSS_LEAGUE_GIFT{12117};

}  // namespace qf
