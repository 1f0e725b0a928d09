/*
 * Splits into requests that look and requests that take. Those that fetch a list or a state send
 * NoData and have reply types of their own; those that claim or buy are answered by the generic
 * result.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Gift.h"

// Daily, online, galaxy and alliance gifts.
namespace qf {

inline constexpr Request<NoData, GC_RE_SEVENDAY_GIFTS_LIST> CG_GET_SEVENDAY_GIFTS_LIST{12102_bus};

struct GetGiftMessage {
    int day{};
    WIRE_FIELDS(day)
};
inline constexpr Request<GetGiftMessage, GC_COMMON_RESULT_MSG> CG_GET_GIFT{12103_bus};

inline constexpr Request<NoData, GC_RE_ONLINE_GIFT> CG_GET_ONLINE_GIFT{12104_bus};

// Sends no id, so the message can't say which online gift is meant; the receiver has to know that
// from the sender.
inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_USE_ONLINE_GIFT{12106_bus};

inline constexpr Request<NoData, GC_REQUEST_LEAGUE_GIFT_LIST> CG_REQUEST_LEAGUE_GIFT_LIST{12107_bus};

struct UseGiftCodeMessage {
    std::string giftcode;
    WIRE_FIELDS(giftcode)
};
/// A gift code is taken with 0, and refused with any other code.
inline constexpr Request<UseGiftCodeMessage, GC_COMMON_RESULT_MSG, Succeeds{0}> CG_USE_GIFTCODE{12109_bus};

inline constexpr Request<NoData, GC_REQUEST_GALAXY_GIFT_LIST> CG_REQUEST_GALAXY_GIFT_LIST{12110_bus};

// Galaxy gifts are keyed by an int, alliance gifts below by a Long, so the two ids aren't
// interchangeable.
struct GetRequestGalaxyGiftMessage {
    int giftId{};
    WIRE_FIELDS(giftId)
};
inline constexpr Request<GetRequestGalaxyGiftMessage, GC_COMMON_RESULT_MSG> CG_REQUEST_GALAXY_GIFT{12112_bus};

inline constexpr Request<NoData, GC_CAN_BUY_GALAXY_BAG> CG_CAN_BUY_GALAXY_BAG{12113_bus};

inline constexpr Request<NoData, GC_COMMON_RESULT_MSG> CG_BUY_GALAXY_BAG{12115_bus};

struct GetRequestLeagueGiftMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<GetRequestLeagueGiftMessage, GC_COMMON_RESULT_MSG> CG_REQUEST_LEAGUE_GIFT{12116_bus};

// Has the same field as GetRequestLeagueGiftMessage, so it is the constant, 12117 or 12116, that
// decides which gift is claimed.
struct GetKillBossLeagueGiftMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<GetKillBossLeagueGiftMessage, GC_COMMON_RESULT_MSG> CG_KILLBOSS_LEAGUE_GIFT{
    12117_bus};

}  // namespace qf
